// Documento.cpp
#include "plataforma/escritorio/Documento.h"
#include "plataforma/sistema/Cp1252.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QUrl>
#include <atomic>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <unistd.h>
#include <zip.h>

namespace escritorio {

// One entry of the package. Carregar parses a text part into xml and empties bytes, and leaves xml
// null for every other entry, so a test of xml tells which of the two holds the content. Gravar
// and Substituir rely on that.
struct TDocumentoWord::Parte {
    std::string nome;
    std::string bytes;                         // as read, for the entries that are not text parts
    std::unique_ptr<pugi::xml_document> xml;   // the body, headers and footers
};

namespace {

// The declaration is kept so that it is saved back as it was read. Text made of white space alone
// is kept too: by default pugixml drops it, and a w:t holding a single space between two words
// would lose it.
constexpr unsigned kLeitura = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata;

// True for entries such as "word/header1.xml". "word/_rels/header1.xml.rels" fails both tests and
// stays as raw bytes.
bool ParteDeTexto(const std::string& nome)
{
    auto comeca = [&](const char* p) { return nome.rfind(p, 0) == 0; };
    const bool xml = nome.size() > 4 && nome.compare(nome.size() - 4, 4, ".xml") == 0;
    return xml && (nome == "word/document.xml" || comeca("word/header") || comeca("word/footer"));
}

QString Qs(const std::string& s)
{
    // Texts of the program are UTF-8; the bytes of an 8-bit text (alone or inside a UTF-8 one, as a list value
    // built of both) are taken as the code page's.
    return QString::fromStdString(Utf8Valido(s) ? s : Cp1252ParaUtf8(Utf8ParaCp1252(s)));
}

// The message belongs to the archive, so this has to run before zip_discard; the copy returned
// outlives it.
std::string Razao(zip_t* z)
{
    return z ? zip_strerror(z) : "";
}

// The w:t nodes of a paragraph, in order; a paragraph inside it (a text box) is a paragraph of its own.
void TextosDoParagrafo(pugi::xml_node no, std::vector<pugi::xml_node>& textos)
{
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling()) {
        // Substituir selects every w:p at any depth, so the inner paragraph gets its own turn.
        // Going into it here would search its text twice and let a match run across the border of
        // the two.
        if (std::string_view(f.name()) == "w:p")
            continue;
        if (std::string_view(f.name()) == "w:t")
            textos.push_back(f);
        else
            TextosDoParagrafo(f, textos);
    }
}

// Writes the text into the run's w:t; line breaks become w:br and tabs w:tab after it, in the same run, so
// they keep its formatting. Characters XML cannot hold are left out.
// Where a paragraph is to end, until PartirNasMarcas splits it there.
constexpr const char* kMarcaParagrafo = "mervan-fim-de-paragrafo";
constexpr char16_t kFimDeParagrafo = 0xFFFF;  // never kept as text, so it cannot come from the value

// Cuts the text into pieces: 't' text, 'b' line break, 'a' tab, 'p' paragraph mark. The first
// piece goes into the existing w:t and the others become siblings after it. "a\tb" leaves "a" in
// t, followed by a w:tab and a new w:t with "b".
void GravarTexto(pugi::xml_node t, const QString& texto, bool crParagrafo)
{
    QString limpo;
    if (crParagrafo) {
        // A CR not followed by LF becomes the paragraph sign and U+0081 is dropped: "x\ry\r\nz"
        // gives x, the sign, y, CR LF, z. This has to come before the replacement below, which
        // would turn the lone CR into a line break.
        for (qsizetype i = 0; i < texto.size(); ++i) {
            if (texto[i] == QChar('\r') && (i + 1 == texto.size() || texto[i + 1] != QChar('\n')))
                limpo += QChar(kFimDeParagrafo);
            else if (texto[i] != QChar(0x81))
                limpo += texto[i];
        }
    } else
        limpo = texto;
    // CR LF goes first; the other way round each pair would give two line breaks.
    limpo.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QChar('\r'), QChar('\n'));
    // The list starts with a text piece even when the text begins with a break, because piece 0 is
    // the one written into t.
    std::vector<std::pair<char, QString>> pecas{{'t', QString()}};
    for (QChar c : limpo) {
        if (c == QChar('\n') || c == QChar('\t') || c == QChar(kFimDeParagrafo)) {
            pecas.push_back({c == QChar('\n') ? 'b' : c == QChar('\t') ? 'a' : 'p', QString()});
            // A new text piece opens after every break, so the characters that follow have a place
            // to go. If none follow it stays empty and is skipped below.
            pecas.push_back({'t', QString()});
        } else if (c.unicode() >= 0x20 && c.unicode() < 0xFFFE)
            pecas.back().second += c;
    }
    // The last node inserted. Each new one goes after it, which keeps the pieces in the order of
    // the text.
    pugi::xml_node ultimo = t;
    for (size_t i = 0; i < pecas.size(); ++i) {
        pugi::xml_node alvo = t;
        if (i > 0) {
            const char* nome = pecas[i].first == 'b'   ? "w:br"
                               : pecas[i].first == 'a' ? "w:tab"
                               : pecas[i].first == 'p' ? kMarcaParagrafo
                                                       : "w:t";
            if (pecas[i].first == 't' && pecas[i].second.isEmpty())
                continue;
            alvo = t.parent().insert_child_after(nome, ultimo);
            ultimo = alvo;
            if (pecas[i].first != 't')
                continue;
        }
        // Without "preserve" a word processor may drop spaces at the ends of the text, which
        // matter where a run begins or ends with one.
        if (!alvo.attribute("xml:space"))
            alvo.append_attribute("xml:space");
        alvo.attribute("xml:space").set_value("preserve");
        alvo.text().set(pecas[i].second.toStdString().c_str());
    }
}

// The paragraph split at the mark: at every level from the mark's parent up to the paragraph a copy of the
// element (its attributes and properties) goes right after it and takes what followed. Answers the new paragraph.
pugi::xml_node PartirEm(pugi::xml_node p, pugi::xml_node marca)
{
    // ponto is the child at which the current level is cut. For a paragraph with run R1 (text a,
    // mark, text b) and run R2, the first turn copies R1 as R1' and moves b there. The second
    // copies the paragraph and moves R1' and R2 there, since both now follow R1. The mark must lie
    // inside p, or the climb would never meet p.
    pugi::xml_node ponto = marca, copia;
    for (pugi::xml_node nivel = marca.parent();; nivel = nivel.parent()) {
        copia = nivel.parent().insert_child_after(nivel.name(), nivel);
        for (pugi::xml_attribute a : nivel.attributes()) {
            const std::string_view nome = a.name();
            // Identifiers of a paragraph must stay unique.
            if (nome.find("paraId") == std::string_view::npos && nome.find("textId") == std::string_view::npos)
                copia.append_attribute(a.name()).set_value(a.value());
        }
        // Properties are looked for in the first child alone and copied before anything is moved,
        // so they stay first in the copy as the format demands.
        const pugi::xml_node propriedades = nivel.first_child();
        if (std::string_view(propriedades.name()) == "w:rPr" || std::string_view(propriedades.name()) == "w:pPr")
            copia.append_copy(propriedades);
        // append_move takes the node away from the old parent, so the next sibling is a different
        // one each time and the loop ends when none is left.
        while (pugi::xml_node seguinte = ponto.next_sibling())
            copia.append_move(seguinte);
        if (nivel == p)
            break;
        ponto = nivel;
    }
    // The mark goes last, because it was the cutting point of the first level.
    marca.parent().remove_child(marca);
    return copia;
}

// The search goes on in the paragraph PartirEm answers. The first mark in document order is taken,
// so what stays behind it has none left and later marks have moved along. Two marks give three
// paragraphs.
void PartirNasMarcas(pugi::xml_node p)
{
    const auto eMarca = [](pugi::xml_node n) { return std::string_view(n.name()) == kMarcaParagrafo; };
    while (pugi::xml_node marca = p.find_node(eMarca))
        p = PartirEm(p, marca);
}

// Joins the run texts, searches the joined string and edits the strings in memory; the nodes are
// written at the end. With runs "<NO" and "ME> x", target "<NOME>" and value "Ana", the match
// covers 0 to 6. The first run becomes "Ana" and the second " x". alvo must not be empty: an empty
// one matches at every position and the loop would not end.
int SubstituirNoParagrafo(pugi::xml_node p, const QString& alvo, const QString& novo, Qt::CaseSensitivity caixa,
                          bool crParagrafo)
{
    std::vector<pugi::xml_node> nos;
    TextosDoParagrafo(p, nos);
    if (nos.empty())
        return 0;
    std::vector<QString> textos;
    QString junto;
    for (auto n : nos) {
        textos.push_back(QString::fromUtf8(n.text().get()));
        junto += textos.back();
    }
    std::vector<bool> mudou(nos.size(), false);
    int vezes = 0;
    qsizetype de = 0;
    for (;;) {
        const qsizetype ini = junto.indexOf(alvo, de, caixa);
        if (ini < 0)
            break;
        const qsizetype fim = ini + alvo.size();
        // The runs holding the first and the last character found.
        size_t i = 0, j = 0;
        qsizetype inicioI = 0, inicioJ = 0, pos = 0;
        for (size_t k = 0; k < textos.size(); ++k) {
            const qsizetype n = textos[k].size();
            if (n > 0 && ini >= pos && ini < pos + n) {
                i = k;
                inicioI = pos;
            }
            // Tested with the last character, not with the end, so a match that stops exactly at a
            // run's border does not touch the next run.
            if (n > 0 && fim - 1 >= pos && fim - 1 < pos + n) {
                j = k;
                inicioJ = pos;
                break;
            }
            pos += n;
        }
        // Taken before the next statement, which overwrites the same string when the match lies in
        // one run.
        const QString resto = textos[j].mid(fim - inicioJ);
        textos[i] = textos[i].left(ini - inicioI) + novo + (i == j ? resto : QString());
        // Runs wholly inside the match are emptied but stay in the paragraph; the last one keeps
        // what came after the match.
        for (size_t k = i + 1; k <= j; ++k)
            textos[k] = k == j ? resto : QString();
        for (size_t k = i; k <= j; ++k)
            mudou[k] = true;
        junto.clear();
        for (const auto& t : textos)
            junto += t;
        // The search resumes after the inserted text. A value that contains the target, such as
        // "A" replaced by "AA", is therefore not replaced again.
        de = ini + novo.size();
        ++vezes;
    }
    // Runs without a match are not rewritten, so their XML stays as it was read.
    for (size_t k = 0; k < nos.size(); ++k)
        if (mudou[k])
            GravarTexto(nos[k], textos[k], crParagrafo);
    if (crParagrafo && vezes > 0)
        PartirNasMarcas(p);
    return vezes;
}

// Unlike TextosDoParagrafo this also goes into paragraphs inside paragraphs. The line end is added
// on leaving a w:p, so an empty paragraph still gives one "\n".
void TextoDe(pugi::xml_node no, std::string& saida)
{
    for (pugi::xml_node f = no.first_child(); f; f = f.next_sibling()) {
        const std::string_view nome = f.name();
        if (nome == "w:t")
            saida += f.text().get();
        else if (nome == "w:br")
            saida += '\n';
        else if (nome == "w:tab")
            saida += '\t';
        else {
            TextoDe(f, saida);
            if (nome == "w:p")
                saida += '\n';
        }
    }
}

// The process id separates programs and the atomic counter separates calls and threads of this
// one: "x.docx.tmp812-1", then "x.docx.tmp812-2". Since the given name is the beginning, the file
// falls in the same folder.
std::string NomeTemporario(const std::string& junto)
{
    static std::atomic<int> contador{0};
    return junto + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(++contador);
}

// Runs a program of the office suite to its end; its error output when it fails.
void Executar(const QString& programa, const QStringList& argumentos, const char* etapa)
{
    QProcess p;
    // The arguments go to the program as a list, without a shell, so spaces and quotes in paths
    // need no escaping.
    p.start(programa, argumentos);
    if (!p.waitForStarted(30000))
        throw EDocumento(std::string("Não foi possível ") + etapa + ": " + p.errorString().toStdString());
    // Five minutes at most. After the kill a short wait lets the process end before p is
    // destroyed.
    if (!p.waitForFinished(300000)) {
        p.kill();
        p.waitForFinished(5000);
        throw EDocumento(std::string("Não foi possível ") + etapa + ": o programa não terminou.");
    }
    // Both are tested because the exit code means nothing when the program crashed.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw EDocumento(std::string("Não foi possível ") + etapa + ": "
                         + QString::fromLocal8Bit(p.readAllStandardError()).trimmed().toStdString());
}

} // namespace

// Constructor and destructor are defined here because destroying m_partes needs the complete
// Parte, which the header only declares.
TDocumentoWord::TDocumentoWord() = default;
TDocumentoWord::~TDocumentoWord() = default;

// Reads the package into a local list and hands it to m_partes at the very end. A file that turns
// out damaged halfway leaves the document held before untouched.
void TDocumentoWord::Carregar(const std::string& arquivo)
{
    int erro = 0;
    zip_t* z = zip_open(arquivo.c_str(), ZIP_RDONLY, &erro);
    if (!z) {
        // A failed zip_open gives no archive to ask for the message, so it is built from the error
        // code.
        zip_error_t e;
        zip_error_init_with_code(&e, erro);
        const std::string razao = zip_error_strerror(&e);
        zip_error_fini(&e);
        throw EDocumento("O arquivo \"" + arquivo + "\" não pôde ser aberto como documento .docx: " + razao);
    }
    std::vector<std::unique_ptr<Parte>> partes;
    bool temCorpo = false;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        zip_file_t* f = nullptr;
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !(f = zip_fopen_index(z, zip_uint64_t(i), 0))) {
            const std::string razao = Razao(z);
            zip_discard(z);
            throw EDocumento("O arquivo \"" + arquivo + "\" está danificado: " + razao);
        }
        auto parte = std::make_unique<Parte>();
        parte->nome = st.name;
        parte->bytes.resize(size_t(st.size));
        const zip_int64_t lidos = zip_fread(f, parte->bytes.data(), st.size);
        zip_fclose(f);
        // A read error (-1) and a short read both fail here. A folder entry has size 0 and passes
        // with 0 bytes read.
        if (lidos != zip_int64_t(st.size)) {
            zip_discard(z);
            throw EDocumento("O arquivo \"" + arquivo + "\" está danificado: " + parte->nome);
        }
        if (ParteDeTexto(parte->nome)) {
            parte->xml = std::make_unique<pugi::xml_document>();
            const auto r = parte->xml->load_buffer(parte->bytes.data(), parte->bytes.size(), kLeitura);
            if (!r) {
                zip_discard(z);
                throw EDocumento("O arquivo \"" + arquivo + "\" está danificado: " + parte->nome + ": "
                                 + r.description());
            }
            // load_buffer works on its own copy, so the bytes can go once the part is parsed.
            parte->bytes.clear();
            temCorpo = temCorpo || parte->nome == "word/document.xml";
        }
        partes.push_back(std::move(parte));
    }
    zip_discard(z);
    if (!temCorpo)
        throw EDocumento("O arquivo \"" + arquivo + "\" não é um documento .docx (falta word/document.xml).");
    m_partes = std::move(partes);
}

// The name changes after the load, so a failed Open keeps both the old content and the old name.
void TDocumentoWord::Open(const std::string& arquivo)
{
    Carregar(arquivo);
    m_nome = arquivo;
}

void TDocumentoWord::Add(const std::string& modelo)
{
    Carregar(modelo);
    m_nome.clear();
    // A template's package says so in its content types; the new document is a document.
    for (auto& p : m_partes) {
        if (p->nome != "[Content_Types].xml")
            continue;
        const std::string de = "wordprocessingml.template.main+xml";
        const std::string para = "wordprocessingml.document.main+xml";
        // Ends because the new text does not contain the old one. The content types are not a text
        // part, so their content is still in bytes.
        for (size_t pos; (pos = p->bytes.find(de)) != std::string::npos;)
            p->bytes.replace(pos, de.size(), para);
    }
}

// Answers the matches of all text parts together. An empty target answers 0 before any paragraph
// is looked at, which SubstituirNoParagrafo needs.
int TDocumentoWord::Substituir(const std::string& texto, const std::string& novo, bool diferenciarCaixa,
                               bool crParagrafo)
{
    const QString alvo = Qs(texto);
    if (alvo.isEmpty())
        return 0;
    const QString por = Qs(novo);
    const auto caixa = diferenciarCaixa ? Qt::CaseSensitive : Qt::CaseInsensitive;
    int vezes = 0;
    for (auto& p : m_partes) {
        if (!p->xml)
            continue;
        // The set of paragraphs is complete before the first change. Paragraphs that
        // PartirNasMarcas creates are not in it, so freshly inserted text is not searched.
        for (const auto& x : p->xml->select_nodes("//w:p"))
            vezes += SubstituirNoParagrafo(x.node(), alvo, por, caixa, crParagrafo);
    }
    return vezes;
}

std::string TDocumentoWord::Texto() const
{
    std::string saida;
    for (const auto& p : m_partes)
        if (p->nome == "word/document.xml")
            TextoDe(p->xml->document_element(), saida);
    return saida;
}

void TDocumentoWord::Gravar(const std::string& arquivo) const
{
    // The reserve is essential: zip_source_buffer keeps pointers into these strings, and a growing
    // vector would move them, with the characters of short ones.
    std::vector<std::string> dados;  // libzip reads them at zip_close
    dados.reserve(m_partes.size());
    const std::string temporario = NomeTemporario(arquivo);
    int erro = 0;
    // ZIP_EXCL makes the open fail if the temporary name already exists instead of adding to that
    // file.
    zip_t* z = zip_open(temporario.c_str(), ZIP_CREATE | ZIP_EXCL, &erro);
    if (!z)
        throw EDocumento("Não foi possível criar \"" + arquivo + "\".");
    for (const auto& p : m_partes) {
        if (p->xml) {
            std::ostringstream s;
            // Raw output adds no indentation, so no white space gets in among the runs.
            p->xml->save(s, "", pugi::format_raw, pugi::encoding_utf8);
            dados.push_back(s.str());
        } else
            dados.push_back(p->bytes);
        bool ok;
        if (!p->nome.empty() && p->nome.back() == '/')
            ok = zip_dir_add(z, p->nome.c_str(), ZIP_FL_ENC_UTF_8) >= 0;
        else {
            // The last argument 0 leaves the memory with dados; libzip will not free it.
            zip_source_t* fonte = zip_source_buffer(z, dados.back().data(), dados.back().size(), 0);
            ok = fonte && zip_file_add(z, p->nome.c_str(), fonte, ZIP_FL_ENC_UTF_8) >= 0;
            // zip_file_add takes the source over only when it succeeds; after a failure it is
            // still ours to free.
            if (fonte && !ok)
                zip_source_free(fonte);
        }
        if (!ok) {
            const std::string razao = Razao(z);
            zip_discard(z);
            throw EDocumento("Não foi possível gravar \"" + arquivo + "\": " + razao);
        }
    }
    // The data is written at this point. If it fails the archive stays open, hence the discard.
    if (zip_close(z) != 0) {
        const std::string razao = Razao(z);
        zip_discard(z);
        std::remove(temporario.c_str());
        throw EDocumento("Não foi possível gravar \"" + arquivo + "\": " + razao);
    }
    // The rename puts the finished file in place of an old one in a single step; until then the
    // old one is intact.
    if (std::rename(temporario.c_str(), arquivo.c_str()) != 0) {
        std::remove(temporario.c_str());
        throw EDocumento("Não foi possível gravar \"" + arquivo + "\".");
    }
}

void TDocumentoWord::SaveAs(const std::string& arquivo)
{
    Gravar(arquivo);
    m_nome = arquivo;
}

// The programs are looked for first, so a station without them answers false even for zero copies.
// With them, fewer than one copy answers true and creates nothing.
bool TDocumentoWord::PrintOut(int copias, const std::string& pastaTemporaria)
{
    QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        soffice = QStandardPaths::findExecutable("libreoffice");
    const QString lp = QStandardPaths::findExecutable("lp");
    if (soffice.isEmpty() || lp.isEmpty())
        return false;
    if (copias < 1)
        return true;
    if (!QDir().mkpath(QString::fromStdString(pastaTemporaria)))
        throw EDocumento("Não foi possível criar a pasta \"" + pastaTemporaria + "\".");
    const QString pasta = QDir(QString::fromStdString(pastaTemporaria)).absolutePath();
    // Gives a base such as "impressao-tmp812-1". soffice names the PDF after the .docx, in the
    // folder of --outdir, and pdf must be that same path.
    const QString base = QFileInfo(QString::fromStdString(NomeTemporario("impressao"))).fileName().replace('.', '-');
    const QString docx = pasta + "/" + base + ".docx";
    const QString pdf = pasta + "/" + base + ".pdf";
    // Gravar and not SaveAs: the print takes the current content and leaves FullName as it is.
    Gravar(docx.toStdString());
    try {
        // A profile of its own: a suite the user has open would otherwise take the job and print nothing.
        Executar(soffice,
                 {"-env:UserInstallation=" + QUrl::fromLocalFile(pasta + "/perfil-soffice").toString(),
                  "--headless", "--convert-to", "pdf", "--outdir", pasta, docx},
                 "converter o documento para impressão");
        // A zero exit code is not enough; the PDF itself has to be there before lp is called.
        if (!QFileInfo::exists(pdf))
            throw EDocumento("Não foi possível converter o documento para impressão.");
        Executar(lp, {"-n", QString::number(copias), pdf}, "imprimir o documento");
    } catch (...) {
        QFile::remove(docx);
        QFile::remove(pdf);
        throw;
    }
    QFile::remove(docx);
    QFile::remove(pdf);
    return true;
}

// The caller owns the document and the application keeps no list of it. If the load raises, the
// half-made object is released and nothing is returned.
std::unique_ptr<TDocumentoWord> TWordApplication::DocumentsOpen(const std::string& arquivo)
{
    auto d = std::make_unique<TDocumentoWord>();
    d->Open(arquivo);
    return d;
}

std::unique_ptr<TDocumentoWord> TWordApplication::DocumentsAdd(const std::string& modelo)
{
    auto d = std::make_unique<TDocumentoWord>();
    d->Add(modelo);
    return d;
}

} // namespace escritorio
