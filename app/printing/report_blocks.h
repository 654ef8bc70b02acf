#pragma once

#include "app/printing/report_template.h"

// The blocks of the statement report's template, one file each (app/printing/):
//   title_block.cpp     titleBlock, titleBlockName
//   cash_plan_table.cpp symbolTable, symbolTableName (the cash-plan symbols)
//   form_sets.cpp       formSet: statement, waybill, receipt
//   cash_inventory.cpp  cashInventories
//   opening_act.cpp     openingAct
//   bag_label.cpp       bagLabel
// statement_report.cpp puts them together in their order.

// The form sets of the template: the customer's, which shows all three accounts, and one for
// each of the agent accounts БПА and ПА.
enum class FormAccount { Customer, Bpa, Pa };

ReportPage titleBlock(FormAccount account);
ReportPage symbolTable(FormAccount account);
ReportPage openingAct();
// The cash inventories of the sets, each ending with the opening act.
QList<ReportPage> cashInventories();
// Statement, waybill and receipt of the set.
QList<ReportPage> formSet(FormAccount account);
ReportPage bagLabel();

// Names of the set's blocks in the template.
QString titleBlockName(FormAccount account);
QString symbolTableName(FormAccount account);
