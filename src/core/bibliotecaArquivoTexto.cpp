// bibliotecaArquivoTexto.cpp
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaForms.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaSenha.h"
#include "core/bibliotecaTexto.h"
#include "core/bibliotecaWindows.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/windows/Pastas.h"
#include "plataforma/windows/Registro.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <cctype>
#include <memory>

namespace core {

TFBibliotecaArquivoTexto* FBibliotecaArquivoTexto = nullptr;

TFBibliotecaArquivoTexto::TFBibliotecaArquivoTexto(TComponent* AOwner) : TForm(AOwner)
{
    Name("FBibliotecaArquivoTexto");
}

TFBibliotecaArquivoTexto::~TFBibliotecaArquivoTexto()
{
    // Only the registered form clears the pointer. ArquivoTexto_Fechar deletes the form through
    // it, and a pointer left behind would be taken for a living form at the next opening.
    if (FBibliotecaArquivoTexto == this)
        FBibliotecaArquivoTexto = nullptr;
}

namespace {

// The files opened here are named by Windows paths; this gives the real path that Qt can open.
QString CaminhoQt(const std::string& arquivo)
{
    return QString::fromStdString(CaminhoReal(arquivo));
}

// The reason of a failure in the user's words.
std::string Razao(const std::exception& e)
{
    return Erro_Traduzir(e.what());
}

// Every line followed by a line break.
std::string JuntarLinhas(const std::vector<std::string>& linhas)
{
    std::string t;
    for (const auto& l : linhas)
        t += l + "\r\n";
    return t;
}

// Raw bytes with no conversion of line breaks or encoding, which the signature needs because it
// covers the exact bytes. A file that cannot be opened raises the reason given by Qt.
std::string LerBytes(const std::string& arquivo)
{
    QFile f(CaminhoQt(arquivo));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(f.errorString().toStdString());
    const QByteArray b = f.readAll();
    return std::string(b.constData(), size_t(b.size()));
}

// A text file as a list of lines, as the platform's string lists load and save it: lines split at \r\n, \n
// or \r, saved with \r\n after each, in the encoding the file came in.
struct ArquivoLinhas {
    // Held as UTF-8 without their line breaks, whatever the encoding on disk.
    std::vector<std::string> linhas;
    // utf8 and bom only record how the file came in, so that Gravar can write it back the same
    // way; bom is set only together with utf8.
    bool utf8 = false;
    bool bom = false;

    static ArquivoLinhas Ler(const std::string& arquivo)
    {
        ArquivoLinhas r;
        std::string b = LerBytes(arquivo);
        if (b.rfind("\xEF\xBB\xBF", 0) == 0) {
            r.bom = r.utf8 = true;
            b.erase(0, 3);
        } else {
            // Without a mark the bytes decide. The single byte E7 is not valid UTF-8 and is read
            // as code page 1252, while C3 A7 is read as UTF-8. A file of plain ASCII stays marked
            // as code page text, so an accent put in later is written in that code page.
            bool alto = false;
            for (char c : b)
                alto = alto || (static_cast<unsigned char>(c) >= 0x80);
            r.utf8 = alto && Utf8Valido(b);
        }
        const std::string t = r.utf8 ? b : Cp1252ParaUtf8(b);
        std::string linha;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\r' || t[i] == '\n') {
                r.linhas.push_back(linha);
                linha.clear();
                // The pair counts as one break, otherwise each Windows line would be followed by
                // an empty one. "a\r\n\r\nb" gives "a", "" and "b".
                if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
                    ++i;
            } else {
                linha += t[i];
            }
        }
        // Keeps a last line that has no break after it; a file ending in a break gets no extra
        // empty line.
        if (!linha.empty())
            r.linhas.push_back(linha);
        return r;
    }

    // The whole file is rewritten, so even lines that were not edited get \r\n, and a last line
    // without a break gains one.
    void Gravar(const std::string& arquivo) const
    {
        const std::string t = JuntarLinhas(linhas);
        Arquivo_GravarInteiro(arquivo, utf8 ? (bom ? "\xEF\xBB\xBF" : "") + t : Utf8ParaCp1252(t));
    }

    // Turns a line number counted from 1 into a position counted from 0, and raises for a number
    // outside the list. The message shows the position counted from 0, as string lists do. Callers
    // use it before Gravar, so a wrong number leaves the file untouched.
    size_t Indice(int linha) const
    {
        if (linha < 1 || size_t(linha) > linhas.size())
            throw Exception("List index out of bounds (" + std::to_string(linha - 1) + ")");
        return size_t(linha - 1);
    }
};

// The shared text file: written to its temporary file, which takes the file's name when it is closed.
std::unique_ptr<QSaveFile> g_compartilhado;

// With an owner form the box belongs to that form; without one the general error box is used.
void ErroTexto(const std::string& razao, TForm* dono = nullptr)
{
    const std::string texto = "Aconteceu um erro durante a gravação do texto.\r\n\r\n" + razao;
    if (dono)
        Msg_ErroForm(dono, texto, cCaixaPadrao);
    else
        Msg_Erro(texto, cCaixaPadrao);
}

// OpenSSL ------------------------------------------------------------------------------------------------

struct LiberaChave {
    // Lets the unique_ptr types below free the OpenSSL objects on every early return and
    // exception.
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct LiberaContexto {
    void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using Chave = std::unique_ptr<EVP_PKEY, LiberaChave>;
using Contexto = std::unique_ptr<EVP_MD_CTX, LiberaContexto>;

// The private key of the installation, only when it is an RSA key of 1024 bits (the EAD line holds 256 digits).
Chave LerChave()
{
    // A key file that cannot be read raises here, while one that is read but does not hold a
    // suitable key answers null; callers have to handle both.
    const std::string bytes = LerBytes(ArquivoTexto_EadChave());
    // The memory BIO reads straight from bytes without copying them, so bytes must outlive it;
    // declared first, it is destroyed last.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(bytes.data(), int(bytes.size())), &BIO_free);
    if (!bio)
        return nullptr;
    Chave chave(PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr));
    // 1024 bits are 128 bytes, which give exactly the 256 hexadecimal digits that
    // ArquivoTexto_LinhaEad expects.
    if (!chave || !EVP_PKEY_is_a(chave.get(), "RSA") || EVP_PKEY_get_bits(chave.get()) != 1024)
        return nullptr;
    return chave;
}

// Signature of the MD5 digest (PKCS #1 v1.5), in lower-case hexadecimal as the openssl tool prints it.
std::string Assinar(EVP_PKEY* chave, const std::string& conteudo)
{
    Contexto ctx(EVP_MD_CTX_new());
    size_t n = 0;
    // The first EVP_DigestSign gets no buffer and only reports the size needed; the second one
    // signs and sets n to the length really written. Any failure returns an empty text, which the
    // caller notices by its length.
    if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_md5(), nullptr, chave) != 1
        || EVP_DigestSign(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(conteudo.data()),
                          conteudo.size()) != 1)
        return {};
    std::string assinatura(n, '\0');
    if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(assinatura.data()), &n,
                       reinterpret_cast<const unsigned char*>(conteudo.data()), conteudo.size()) != 1)
        return {};
    return QByteArray(assinatura.data(), qsizetype(n)).toHex().toStdString();
}

bool Verificar(EVP_PKEY* chave, const std::string& conteudo, const std::string& hex)
{
    const QByteArray assinatura = QByteArray::fromHex(QByteArray::fromStdString(hex));
    Contexto ctx(EVP_MD_CTX_new());
    // Compared with 1 because OpenSSL answers 0 for a signature that does not match and may answer
    // a negative value for other errors, which would count as true in a plain test.
    return ctx && EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_md5(), nullptr, chave) == 1
        && EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(assinatura.constData()),
                            size_t(assinatura.size()),
                            reinterpret_cast<const unsigned char*>(conteudo.data()), conteudo.size())
        == 1;
}

// Start of the file's last line (after its last line break).
size_t InicioUltimaLinha(const std::string& bytes)
{
    // For "ab\r\ncd" the last break is at 3 and the answer is 4. A file that ends in a break
    // answers its own size, so its last line is empty.
    const size_t p = bytes.find_last_of("\r\n");
    return p == std::string::npos ? 0 : p + 1;
}

} // namespace

void Arquivo_GravarInteiro(const std::string& arquivo, const std::string& bytes)
{
    const QString real = CaminhoQt(arquivo);
    const QFileInfo info(real);
    // A folder is left out of this branch, so it goes on to QSaveFile and fails there with a
    // reason.
    if (info.exists() && !info.isFile() && !info.isDir()) {
        // A printer port or other device: nothing may take its place, it is written straight.
        QFile d(real);
        if (!d.open(QIODevice::WriteOnly) || d.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())
            || !d.flush())
            throw Exception(d.errorString().toStdString());
        return;
    }
    // QSaveFile writes to a temporary file and takes the final name only in commit, so a failure
    // before that leaves the old file as it was.
    QSaveFile f(real);
    if (!f.open(QIODevice::WriteOnly))
        throw Exception(f.errorString().toStdString());
    if (f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        // The reason is copied before cancelWriting, which drops the temporary file.
        const std::string erro = f.errorString().toStdString();
        f.cancelWriting();
        throw Exception(erro);
    }
    // Errors that show up only when the data is flushed or the file renamed are reported here, so
    // the write counts as done only after this call.
    if (!f.commit())
        throw Exception(f.errorString().toStdString());
}

// Whole files and appends ---------------------------------------------------------------------------------

bool ArquivoTexto_Salvar(const std::string& arquivo, const std::string& texto, bool terminar)
{
    try {
        Arquivo_GravarInteiro(arquivo, Utf8ParaCp1252(texto));
        return true;
    } catch (const std::exception& e) {
        Msg_Erro("Falha ao gravar \"" + arquivo + "\".\r\n\r\n" + Razao(e), cCaixaPadrao);
        // Comes after the message, so the user learns the reason before the program ends.
        if (terminar)
            Application->Terminate();
        return false;
    }
}

// Unlike ArquivoTexto_Salvar, a failure is raised and no box is shown; the answer is never false.
bool ArquivoTexto_Adicionar(const std::string& arquivo, const std::string& texto, bool quebraLinha)
{
    QFile f(CaminhoQt(arquivo));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        throw Exception(f.errorString().toStdString());
    const std::string bytes = Utf8ParaCp1252(quebraLinha ? texto + "\r\n" : texto);
    // QFile buffers its writes. Without the flush, a full disk might show up only when f is
    // destroyed, where nobody could report it.
    if (f.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()) || !f.flush())
        throw Exception(f.errorString().toStdString());
    return true;
}

bool ArquivoTexto_SalvarLista(TForm* dono, const std::string& arquivo, const std::vector<std::string>& linhas,
                              bool terminar)
{
    try {
        Arquivo_GravarInteiro(arquivo, Utf8ParaCp1252(JuntarLinhas(linhas)));
        return true;
    } catch (const std::exception& e) {
        ErroTexto(Razao(e), dono);
        if (terminar)
            Application->Terminate();
        return false;
    }
}

bool ArquivoFiscal_Salvar(const std::string& arquivo, const std::string& texto, bool mensagem, bool assinar,
                          bool blocoDeNotas)
{
    std::string t = texto;
    // The text must end in a line break; one that already does is not given a second.
    if (t.size() < 2 || t.compare(t.size() - 2, 2, "\r\n") != 0)
        t += "\r\n";
    const std::string naoGravado = "Aquivo \r\n'" + arquivo + "'\r\n não foi gravado!";
    try {
        Arquivo_GravarInteiro(arquivo, Utf8ParaCp1252(t));
    } catch (const std::exception&) {
        if (mensagem)
            Msg_Erro(naoGravado, cCaixaPadrao);
        // Raised again even after the message, so a failed write reaches the caller as an
        // exception, whereas a failed signature comes back as false.
        throw;
    }
    // Signing comes after the write because it reads the file back from disk and rewrites it with
    // the EAD line.
    const bool ok = !assinar || ArquivoTexto_EadAssinar(arquivo);
    if (mensagem) {
        if (!ok) {
            Msg_Erro(naoGravado, cCaixaPadrao);
        } else if (blocoDeNotas) {
            if (Msg_ConfirmacaoJanela(Application, "O arquivo \r\n\"" + arquivo + "\"\r\n foi criado com sucesso!\r\nDeseja Abri-lo no bloco de notas?",
                          cCaixaMedia))
                Windows_AbrirUrl(QUrl::fromLocalFile(CaminhoQt(arquivo)).toString().toStdString());
        } else {
            Msg_Informacao("Aquivo \r\n'" + arquivo + "'\r\n foi gravado!", cCaixaPadrao);
        }
    }
    return ok;
}

bool ArquivoTexto_SalvarMsg(const std::string& arquivo, const std::string& texto, bool mensagem)
{
    return ArquivoFiscal_Salvar(arquivo, texto, mensagem, false, false);
}

// The shared text file -----------------------------------------------------------------------------------

bool ArquivoTexto_Abrir(const std::string& arquivo)
{
    Form_CriarSeNil(FBibliotecaArquivoTexto, 3);
    try {
        if (g_compartilhado)
            g_compartilhado->commit();  // one at a time: the one before is finished
        // Opened in a local first, so the shared pointer only ever receives a file that is open
        // for writing.
        auto f = std::make_unique<QSaveFile>(CaminhoQt(arquivo));
        if (!f->open(QIODevice::WriteOnly))
            throw Exception(f->errorString().toStdString());
        g_compartilhado = std::move(f);
        return true;
    } catch (const std::exception& e) {
        // Leaves nothing open after a failure, so later calls to ArquivoTexto_Escrever report that
        // the file is not open.
        g_compartilhado.reset();
        ErroTexto(Razao(e));
        return false;
    }
}

void ArquivoTexto_VtLinhaAdd(TVirtualTable& tabela, const std::string& texto)
{
    tabela.Append();
    tabela.FieldByName("Linha").AsString(texto);
    tabela.Post();
}

bool ArquivoTexto_VtGravar(TVirtualTable& tabela)
{
    bool ok = true;
    tabela.First();
    while (!tabela.Eof()) {
        const std::string linha = tabela.FieldByName("Linha").AsString();
        // Moves on before writing, so that Eof tells whether the line just read was the last one.
        // Three rows a, b, c give "a\r\nb\r\nc", with no break at the end.
        tabela.Next();
        // The write stands before "&& ok", so the remaining lines are still tried after one has
        // failed, and one failure is enough to make the answer false. An empty table writes
        // nothing and answers true.
        ok = ArquivoTexto_Escrever(linha, !tabela.Eof()) && ok;
    }
    return ok;
}

bool ArquivoTexto_Escrever(const std::string& texto, bool quebraLinha)
{
    try {
        if (!g_compartilhado)
            throw Exception("O arquivo de texto não está aberto.");
        const std::string bytes = Utf8ParaCp1252(quebraLinha ? texto + "\r\n" : texto);
        if (g_compartilhado->write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            throw Exception(g_compartilhado->errorString().toStdString());
        // A text without a line break pushes the buffer to the temporary file; the real file name
        // is still taken only by ArquivoTexto_Fechar.
        if (!quebraLinha)
            g_compartilhado->flush();
        return true;
    } catch (const std::exception& e) {
        ErroTexto(Razao(e));
        return false;
    }
}

bool ArquivoTexto_Fechar()
{
    bool ok = true;
    try {
        if (!g_compartilhado)
            throw Exception("O arquivo de texto não está aberto.");
        // Taken out of the shared pointer before the commit, so the file counts as closed even
        // when the commit fails.
        auto f = std::move(g_compartilhado);
        if (!f->commit())
            throw Exception(f->errorString().toStdString());
    } catch (const std::exception& e) {
        ErroTexto(Razao(e));
        ok = false;
    }
    // Runs on failure as well. The destructor sets the pointer to null, and deleting null does
    // nothing, so a second call only reports that no file is open.
    delete FBibliotecaArquivoTexto;
    return ok;
}

// Single-line edits ----------------------------------------------------------------------------------------

std::vector<std::string> ArquivoTexto_LerLinhas(const std::string& arquivo)
{
    return ArquivoLinhas::Ler(arquivo).linhas;
}

bool ArquivoTexto_ExcluirLinha(const std::string& arquivo, int linha)
{
    auto a = ArquivoLinhas::Ler(arquivo);
    a.linhas.erase(a.linhas.begin() + long(a.Indice(linha)));
    a.Gravar(arquivo);
    return true;
}

bool ArquivoTexto_LocalizarLinha(const std::string& arquivo, const std::string& texto, int& linha)
{
    const auto a = ArquivoLinhas::Ler(arquivo);
    for (size_t i = 0; i < a.linhas.size(); ++i)
        if (a.linhas[i].find(texto) != std::string::npos) {
            // Counted from 1, as the routines that edit a line expect; the first line that
            // contains the text wins.
            linha = int(i + 1);
            return true;
        }
    linha = -1;
    return false;
}

bool ArquivoTexto_SubstituirNaLinha(const std::string& arquivo, int linha, const std::string& antigo,
                                    const std::string& novo)
{
    auto a = ArquivoLinhas::Ler(arquivo);
    std::string& l = a.linhas[a.Indice(linha)];
    l = SubstituiTexto(l, antigo, novo);
    // Saved even when antigo is not in the line, so the file is rewritten either way.
    a.Gravar(arquivo);
    return true;
}

bool ArquivoTexto_RemoverUltimaLinha(const std::string& arquivo)
{
    auto a = ArquivoLinhas::Ler(arquivo);
    // The number of lines is also the number of the last line. An empty file gives 0, which Indice
    // refuses with an exception.
    a.linhas.erase(a.linhas.begin() + long(a.Indice(int(a.linhas.size()))));
    a.Gravar(arquivo);
    return true;
}

// Signature ------------------------------------------------------------------------------------------------

std::string ArquivoTexto_EadChave()
{
    return Registro_EstacaoTexto(kArquivoTexto_EadChaveValor, kArquivoTexto_EadChavePadrao);
}

bool ArquivoTexto_LinhaEad(const std::string& linha)
{
    // 3 letters plus 256 digits make 259. The letters must be capitals, while the digits may be in
    // either case.
    if (linha.size() != 259 || linha.compare(0, 3, "EAD") != 0)
        return false;
    for (size_t i = 3; i < linha.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(linha[i])))
            return false;
    return true;
}

bool ArquivoTexto_EadAssinar(const std::string& arquivo)
{
    const std::string chaveArquivo = ArquivoTexto_EadChave();
    if (!QFileInfo(CaminhoQt(chaveArquivo)).isFile()) {
        Msg_Erro("O regitro \"" + chaveArquivo + "\" não foi localizado,\r\nentre em contato com a equipe desenvolvedora!",
                    cCaixaPadrao);
        return false;
    }
    std::string conteudo;
    try {
        Chave chave = LerChave();
        if (!chave) {
            Msg_Erro("A chave \"" + chaveArquivo + "\" não pôde ser lida,\r\nentre em contato com a equipe desenvolvedora!",
                        cCaixaPadrao);
            return false;
        }
        conteudo = LerBytes(arquivo);
        // The EAD line is a line of its own.
        if (!conteudo.empty() && conteudo.back() != '\n' && conteudo.back() != '\r')
            conteudo += "\r\n";
        const std::string hex = Assinar(chave.get(), conteudo);
        // Also catches the empty text that Assinar returns on failure, before the file is touched.
        if (hex.size() != 256)
            throw Exception("Falha na assinatura do arquivo.");
        // No line break follows the digits: with one, the last line would be empty and
        // ArquivoTexto_EadConferir would not find the signature.
        Arquivo_GravarInteiro(arquivo, conteudo + "EAD" + hex);
        // Reads the file back from disk, so what was really written is verified and not the text
        // in memory.
        if (ArquivoTexto_EadConferir(arquivo))
            return true;
        // Takes the EAD line off again, so that no file is left with a signature that failed its
        // check. A line break added above stays.
        Arquivo_GravarInteiro(arquivo, conteudo);
        Msg_Erro("A assinatura do arquivo \"" + arquivo + "\" não confere.", cCaixaPadrao);
        return false;
    } catch (const std::exception& e) {
        Msg_Erro("Falha ao assinar \"" + arquivo + "\".\r\n\r\n" + Razao(e), cCaixaPadrao);
        return false;
    }
}

bool ArquivoTexto_AssinarEad(const std::string& arquivo)
{
    try {
        // The last line is judged on the raw bytes, and an unsigned file is not rewritten at this
        // step. Removing an old line goes through ArquivoLinhas, which writes the remaining lines
        // with \r\n; the new signature then covers those bytes.
        const std::string bytes = LerBytes(arquivo);
        // Only an old EAD line goes: a file signed for the first time keeps all its lines.
        if (ArquivoTexto_LinhaEad(bytes.substr(InicioUltimaLinha(bytes))))
            ArquivoTexto_RemoverUltimaLinha(arquivo);
    } catch (const std::exception& e) {
        Msg_Erro("Falha ao assinar \"" + arquivo + "\".\r\n\r\n" + Razao(e), cCaixaPadrao);
        return false;
    }
    // Reached only once no old EAD line is left at the end, so the new signature does not cover
    // the previous one.
    return ArquivoTexto_EadAssinar(arquivo);
}

bool ArquivoTexto_EadChaveNumeros(std::string& pModulo, std::string& pExpoente)
{
    pModulo.clear();
    pExpoente.clear();
    Chave chave;
    try {
        chave = LerChave();
    } catch (const std::exception&) {
        return false;
    }
    if (!chave)
        return false;
    const auto numero = [&](const char* nome, std::string& hex) {
        // Left null so that OpenSSL allocates the number, which then belongs to this routine. It
        // is cleared as it is freed because "d" is the private exponent.
        BIGNUM* bn = nullptr;
        if (EVP_PKEY_get_bn_param(chave.get(), nome, &bn) != 1)
            return false;
        char* digitos = BN_bn2hex(bn);
        BN_clear_free(bn);
        if (!digitos)
            return false;
        hex = digitos;
        // Wipes the digits together with their closing zero. It has to come before the padding,
        // while hex.size() is still the length of digitos.
        OPENSSL_clear_free(digitos, hex.size() + 1);
        // BN_bn2hex leaves out leading zero bytes, so a smaller number is shorter: 254 digits get
        // two zeros in front to reach 256.
        if (hex.size() < 256)
            hex.insert(0, 256 - hex.size(), '0');
        return hex.size() == 256;
    };
    if (numero("n", pModulo) && numero("d", pExpoente))
        return true;
    // On failure neither number is left half filled for the caller; the exponent is secret and
    // goes through Senha_Apagar.
    Senha_Apagar(pExpoente);
    pModulo.clear();
    return false;
}

bool ArquivoTexto_EadConferir(const std::string& arquivo)
{
    try {
        const std::string bytes = LerBytes(arquivo);
        const size_t inicio = InicioUltimaLinha(bytes);
        const std::string linha = bytes.substr(inicio);
        if (!ArquivoTexto_LinhaEad(linha))
            return false;
        Chave chave = LerChave();
        // The signature covers everything before the last line, including the line break in front
        // of it, just as ArquivoTexto_EadAssinar signed it.
        return chave && Verificar(chave.get(), bytes.substr(0, inicio), linha.substr(3));
    } catch (const std::exception&) {
        // A missing file or an unreadable key also answers false, so false alone does not mean
        // that the content was changed.
        return false;
    }
}

} // namespace core
