#include "app/reference_data/xml_document.h"

#include <QFile>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

namespace {

// Reference data files are a few kilobytes; anything far larger is not one.
constexpr qint64 maxFileSize = qint64(16) * 1024 * 1024;

QString fromXmlText(const xmlChar* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// A data file has no use for entities, and expanding them is how hostile files hang or leak:
// the first declaration stops the parser before anything is declared.
void stopAtEntity(xmlParserCtxtPtr context) {
    *static_cast<bool*>(context->_private) = true;
    xmlStopParser(context);
}

void refuseEntity(void* context, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
    stopAtEntity(static_cast<xmlParserCtxtPtr>(context));
}

void refuseUnparsedEntity(void* context, const xmlChar*, const xmlChar*, const xmlChar*,
                          const xmlChar*) {
    stopAtEntity(static_cast<xmlParserCtxtPtr>(context));
}

struct FreeParser {
    void operator()(xmlParserCtxtPtr context) const { xmlFreeParserCtxt(context); }
};

} // namespace

QString XmlElement::name() const {
    QString local = fromXmlText(node->name);
    if (node->ns && node->ns->prefix) return fromXmlText(node->ns->prefix) + u':' + local;
    return local;
}

QString XmlElement::upperName() const {
    QString upper = name();
    for (QChar& c : upper) {
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - u'a' + u'A');
    }
    return upper;
}

QString XmlElement::attrText(const char* attribute) const {
    xmlChar* value = xmlGetNoNsProp(node, reinterpret_cast<const xmlChar*>(attribute));
    QString text = fromXmlText(value);
    xmlFree(value);
    return text;
}

QList<XmlElement> XmlElement::children() const {
    QList<XmlElement> elements;
    for (xmlNode* child = node->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) elements.append(XmlElement(child));
    }
    return elements;
}

std::optional<XmlDocument> XmlDocument::read(const QString& path, QString* whyNot) {
    QString ignored;
    QString& reason = whyNot ? *whyNot : ignored;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return std::nullopt;
    }
    // Bounded, as a device file has no size and may never end; in pieces, as read(maxFileSize)
    // would take a 16 MB buffer for every file, however small.
    QByteArray content;
    while (content.size() <= maxFileSize) {
        const QByteArray piece = file.read(qint64{64} * 1024);
        if (piece.isEmpty()) break;
        content += piece;
    }
    file.close();
    if (content.size() > maxFileSize) {
        reason = QStringLiteral("larger than %1 bytes").arg(maxFileSize);
        return std::nullopt;
    }
    if (content.isEmpty()) {
        reason = QStringLiteral("empty");
        return std::nullopt;
    }

    const std::unique_ptr<xmlParserCtxt, FreeParser> parser(
        xmlCreateMemoryParserCtxt(content.constData(), static_cast<int>(content.size())));
    if (!parser) {
        reason = QStringLiteral("no memory for the parser");
        return std::nullopt;
    }
    // Without XML_PARSE_NOENT and XML_PARSE_DTDLOAD no entity is substituted and no external
    // subset is fetched; no base address leaves relative references nothing to resolve against.
    // XML_PARSE_HUGE lifts libxml2's limits on a single text, name or comment (10 MB), which a
    // valid file under our own size cap may pass, Cyrillic doubling in UTF-8 most of all.
    xmlCtxtUseOptions(parser.get(),
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE);
    bool declaresEntities = false;
    parser->_private = &declaresEntities;
    parser->sax->entityDecl = refuseEntity;
    parser->sax->unparsedEntityDecl = refuseUnparsedEntity;
    xmlParseDocument(parser.get());

    XmlDocument document;
    document.doc.reset(parser->myDoc);
    parser->myDoc = nullptr;
    if (declaresEntities) {
        reason = QStringLiteral("its DTD declares entities");
    } else if (!parser->wellFormed || !document.doc) {
        const xmlError* error = xmlCtxtGetLastError(parser.get());
        reason = error && error->message ? QStringLiteral("not well-formed XML, line %1: %2")
                                               .arg(error->line)
                                               .arg(QString::fromUtf8(error->message).trimmed())
                                         : QStringLiteral("not well-formed XML");
    } else if (!xmlDocGetRootElement(document.doc.get())) {
        reason = QStringLiteral("no root element");
    } else {
        return document;
    }
    return std::nullopt;
}

XmlElement XmlDocument::root() const {
    return XmlElement(xmlDocGetRootElement(doc.get()));
}

void XmlDocument::Free::operator()(_xmlDoc* doc) const {
    xmlFreeDoc(doc);
}
