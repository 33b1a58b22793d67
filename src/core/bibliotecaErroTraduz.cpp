#include "core/bibliotecaErroTraduz.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>
#include <utility>

namespace core {

std::function<std::string()> ErroTraduz_TelefoneSuporte;

namespace {

// The program's line break; the engine's texts are brought to it before any rule looks at them.
const std::string NL = "\r\n";

bool Contem(const std::string& s, const std::string& parte) { return ContemTexto(s, parte); }

void TrocarTodos(std::string& s, const std::string& de, const std::string& para) { s = SubstituiTexto(s, de, para); }

// The engine joins its lines with "\n-" (a continuation marker); other sources use \n, \r or \r\n.
std::string QuebrasDeLinha(const std::string& s)
{
    std::string r;
    r.reserve(s.size() + 8);
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\r') {
            r.append(NL);
            if (i + 1 < s.size() && s[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            r.append(NL);
            if (i + 1 < s.size() && s[i + 1] == '-')
                ++i;
        } else {
            r += c;
        }
    }
    return r;
}

// The text between the first pair of double quotes from pos on; empty when there is none.
std::string EntreAspas(const std::string& s, size_t pos)
{
    const size_t a = s.find('"', pos);
    if (a == std::string::npos)
        return {};
    const size_t b = s.find('"', a + 1);
    if (b == std::string::npos)
        return {};
    return s.substr(a + 1, b - a - 1);
}

// Exception names the database rules raise; the user reads only their message.
constexpr const char* kExcecoes[] = {
    "CLIENTE_COM_TITULO", "CLIENTE_COM_VENDA", "EXCLUIR_CARGA", "EXCLUIR_CONDICAO", "EXCLUIR_CONTA",
    "EXCLUIR_GRUPO", "EXCLUIR_PRODUTO", "EXCLUIR_VENDEDOR", "EXC_CAMPO_BRANCO", "EXC_PAFECF_OPERACAOILEGAL",
    "EXC_VALORINVALIDO", "EXP_DESC_ACEITAVEL", "EXP_NAO_ALTERA", "FORNECEDOR_COM_TITULO", "FORNECEDOR_COM_VENDA",
    "MOTORISTA_COM_CARGA", "NOTA_COM_ITENS", "PEDIDO_JA_ESTA_NA_CARGA", "USUARIO_CADASTRADO", "VIOLACAO_PK",
};

struct Nome {
    const char* chave;
    const char* texto;
};

constexpr Nome kTabelas[] = {
    {"PROD01", "Produto"},
    {"PROD01_LOJAPRECO", "Produto preços por loja"},
    {"PROD01_PROMO", "Cadastro de promoção por campanha"},
    {"PROD01_PROMODESC", "Cadastro de promoção por campanha(Descontos)"},
    {"PROD01_NCM", "NCM"},
    {"CAD_VEICULO", "Veículos"},
    {"CAD_EMAIL", "Cadastro de Email"},
    {"CLIE01", "Cliente"},
    {"CLIE01_PROMO", "Promoção por campanha/Feed Back"},
    {"PEDI01", "Pedido"},
    {"MOVI01", "Pedido(Item)"},
    {"RECE01", "Cta.Receber"},
    {"PAGA01", "Cta.Pagar"},
    {"VALES", "Vales"},
    {"USUARIO", "Cadastro de usuário"},
    {"MODULO", "Cadastro de usuário(Acessos)"},
    {"LOGIN", "Usuário conectado"},
};

constexpr Nome kConstraints[] = {
    {"PK_PROD01", "Código do Produto"},
    {"PK_PROD01_NCM", "Código do NCM"},
};

template <size_t N>
std::string Procurar(const Nome (&tabela)[N], const std::string& nome)
{
    const std::string chave = UpperCase(nome);
    for (const Nome& n : tabela)
        if (chave == n.chave)
            return n.texto;
    return nome;
}

// The table of a unique index named as the schema names them: "UK_" + table + "_" + number.
std::string TabelaDoIndice(std::string indice)
{
    if (UpperCase(indice.substr(0, 3)) != "UK_")
        return indice;
    indice.erase(0, 3);
    const size_t p = indice.rfind('_');
    if (p != std::string::npos && p + 1 < indice.size() &&
        indice.find_first_not_of("0123456789", p + 1) == std::string::npos)
        indice.erase(p);
    return indice;
}

// The engine's texts of a server it cannot reach or that refuses the link.
constexpr const char* kSemRede = "Unable to complete network request to host";
constexpr const char* kRejeitada = "connection rejected by remote interface";
// Its texts of a link that broke in the middle of the work (the server stopped, the network fell).
constexpr const char* kLinkPerdido[] = {
    "Error writing data to the connection", "Error reading data from the connection",
    "connection lost to database", "Connection lost to pipe server", "connection shutdown",
    "Error occurred during login",  // broken off by a server shutting down
};

std::string ServidorInacessivel(const std::string& servidor)
{
    return "Não foi possível acessar o servidor" + (servidor.empty() ? "" : " " + servidor) + "," + NL +
           "pode ter problemas com a rede/internet ou servidor.";
}

// Faults of the database file itself, as the engine reports them when it opens the file: what is wrong and
// what to do, with the file's name ("%1" stands for it, quoted, with a blank in front; nothing when the text
// names no file).
struct RegraArquivo {
    const char* marca;       // the engine's text of the fault
    const char* tambem;      // a second text it must hold too ("" when none)
    const char* antesDoNome; // the file's name follows this
    const char* depoisDoNome;// and ends before this ("" the end of its line)
    const char* mensagem;
};

constexpr RegraArquivo kArquivoDoBanco[] = {
    {"Error while trying to open file", "No such file or directory", "for file \"", "\"",
     "O banco de dados%1 não pode ser aberto:\r\no arquivo não existe.\r\n"
     "Verifique a pasta do banco na configuração da estação (\"MervanConfig\")."},
    {"Error while trying to open file", "Permission denied", "for file \"", "\"",
     "O banco de dados%1 não pode ser aberto:\r\nsem permissão de leitura e escrita no arquivo.\r\n"
     "Peça ao suporte que libere o acesso ao arquivo."},
    {"no permission for read-write access to database", "", "access to database ", "",
     "O banco de dados%1 não pode ser aberto:\r\nsem permissão de escrita no arquivo.\r\n"
     "Peça ao suporte que libere a gravação do arquivo."},
    {"is not a valid database", "", "file ", " is not a valid database",
     "O arquivo%1 não é um banco de dados do sistema\r\n(ou o cabeçalho dele está danificado).\r\n"
     "Restaure uma cópia de segurança ou informe a equipe de suporte!"},
    {"File size is less than expected", "", "for file \"", "\"",
     "O arquivo%1 está vazio ou incompleto:\r\nnão é um banco de dados do sistema.\r\n"
     "Restaure uma cópia de segurança ou informe a equipe de suporte!"},
    {"Database already opened with engine instance, incompatible with current", "", "for file \"", "\"",
     "O banco de dados%1 está em uso por outro programa —\r\nfeche-o ou use o servidor."},
    {"unsupported on-disk structure for file", "", "structure for file ", "; found",
     "O banco de dados%1 foi criado por outra versão do Firebird:\r\neste programa não o abre.\r\n"
     "Informe a equipe de suporte!"},
};

// The text between antes and depois (or the end of the line) after the first antes; empty when absent.
std::string NomeDoArquivo(const std::string& s, const char* antes, const char* depois)
{
    const size_t a = s.find(antes);
    if (a == std::string::npos)
        return {};
    const size_t ini = a + std::strlen(antes);
    size_t fim = *depois ? s.find(depois, ini) : std::string::npos;
    fim = std::min(fim, s.find(NL, ini));
    return s.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
}

} // namespace

std::string ErroTraduz_NomeTabela(const std::string& pTabela) { return Procurar(kTabelas, pTabela); }

std::string ErroTraduz_NomeConstraint(const std::string& pConstraint) { return Procurar(kConstraints, pConstraint); }

std::string ErroTraduz_Limpar(const std::string& pTexto)
{
    std::string t = pTexto;
    TrocarTodos(t, "[FireDAC][Phys][FB]", "");
    t = QuebrasDeLinha(t);

    // The line that numbers a user exception; the engine's text starts with it.
    for (int n = 1; n <= 99; ++n) {
        const std::string linha = "exception " + std::to_string(n) + NL;
        const std::string marca = NL + linha;
        const bool noInicio = t.rfind(linha, 0) == 0;
        if (noInicio || Contem(t, marca)) {
            if (noInicio)
                t.erase(0, linha.size());
            TrocarTodos(t, marca, "");
            break;
        }
    }
    for (const char* nome : kExcecoes) {
        const std::string marca = std::string(nome) + NL;
        if (Contem(t, marca)) {
            TrocarTodos(t, marca, "");
            break;
        }
    }
    return t;
}

bool ErroTraduz_EhConexaoPerdida(const std::string& pTexto)
{
    std::string t = pTexto;
    return ErroTraduz_ConexaoPerdida(t);
}

bool ErroTraduz_ConexaoPerdida(std::string& pTexto)
{
    const size_t h = pTexto.find(kSemRede);
    if (h != std::string::npos) {
        std::string t = pTexto;
        TrocarTodos(t, std::string(kSemRede) + " ", "");
        for (const char* linha : {"Error writing data to the connection", "Failed to locate host machine",
                                  "Failed to establish a connection"})
            TrocarTodos(t, NL + linha, "");
        TrocarTodos(t, "\"", "");
        while (!t.empty() && t.back() == '.')
            t.pop_back();
        // The engine may add a line of its own (the resolver's reason, ...): the server is then the name it
        // quotes.
        if (t.find_first_of("\r\n") != std::string::npos) {
            const std::string servidor = EntreAspas(pTexto, h);
            if (!servidor.empty())
                t = servidor;
        }
        pTexto = ServidorInacessivel(t);
        return true;
    }
    if (Contem(pTexto, kRejeitada)) {
        TrocarTodos(pTexto, kRejeitada, "Conexão rejeitada pela interface remota.");
        return true;
    }
    // A link that broke while working names no server.
    for (const char* linha : kLinkPerdido)
        if (Contem(pTexto, linha)) {
            pTexto = ServidorInacessivel("");
            return true;
        }
    return false;
}

bool ErroTraduz_ArquivoDoBanco(std::string& pTexto)
{
    for (const RegraArquivo& r : kArquivoDoBanco) {
        if (!Contem(pTexto, r.marca) || (*r.tambem && !Contem(pTexto, r.tambem)))
            continue;
        const std::string nome = NomeDoArquivo(pTexto, r.antesDoNome, r.depoisDoNome);
        std::string m = r.mensagem;
        TrocarTodos(m, "%1", nome.empty() ? std::string() : " \"" + nome + "\"");
        pTexto = std::move(m);
        return true;
    }
    return false;
}

bool ErroTraduz_ViolacaoChave(std::string& pTexto)
{
    constexpr std::string_view kViolacao = "violation of PRIMARY or UNIQUE KEY constraint";
    // A unique index over an expression reports itself without a table.
    constexpr std::string_view kIndice = "attempt to store duplicate value";
    const size_t pViolacao = pTexto.find(kViolacao);
    const size_t pIndice = pTexto.find(kIndice);
    if (pViolacao == std::string::npos && pIndice == std::string::npos)
        return false;

    std::string tabela, constraint;
    if (pViolacao != std::string::npos) {
        constraint = EntreAspas(pTexto, pViolacao);
        constexpr std::string_view kMarca = "\" on table \"";
        const size_t m = pTexto.find(kMarca);
        if (m != std::string::npos) {
            const size_t ini = m + kMarca.size();
            const size_t fim = pTexto.find('"', ini);
            tabela = pTexto.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
        }
    } else {
        constraint = EntreAspas(pTexto, pIndice);
        tabela = TabelaDoIndice(constraint);
    }
    tabela = ErroTraduz_NomeTabela(tabela);

    constexpr std::string_view kChave = "Problematic key value is (";
    const size_t k = pTexto.find(kChave);
    if (k != std::string::npos) {
        const size_t ini = k + kChave.size();
        std::string chave = pTexto.substr(ini, pTexto.find(NL, ini) - ini);
        if (!chave.empty() && chave.back() == ')')
            chave.pop_back();
        TrocarTodos(chave, "\"", "");
        TrocarTodos(chave, "<expression> = ", "");
        pTexto = "Já existe \"" + tabela + "\" cadastrado com " + chave + "!";
    } else {
        pTexto = "Já existe \"" + tabela + "\" cadastrado com esse \"" + ErroTraduz_NomeConstraint(constraint) + "\"!";
    }
    return true;
}

bool ErroTraduz_ValoresCampo(std::string& pTexto)
{
    std::string& t = pTexto;
    if (Contem(t, "is not a valid floating point value for field")) {
        TrocarTodos(t, "'", "\"");
        TrocarTodos(t, "is not a valid floating point value for field", "não é um valor de número real válido para o campo");
        return true;
    }
    if (Contem(t, "is not a valid value for field") && Contem(t, "The allowed range is") && Contem(t, "to")) {
        TrocarTodos(t, " is not a valid value for field", "\" não é válido para o campo");
        t = "\"" + t;
        TrocarTodos(t, "The allowed range is ", NL + NL + "Valores  válido é de \"");
        TrocarTodos(t, " to ", "\" até \"");
        t += "\".";
        return true;
    }
    const Nome simples[] = {
        {"is not a valid integer value", "não válido como valor inteiro "},
        {"is not a valid date and time", "não é um valor válido."},
        {"is not a valid date", "não é uma data válida."},
        {"is not a valid time", "não é uma hora válida."},
    };
    for (const Nome& r : simples)
        if (Contem(t, r.chave)) {
            TrocarTodos(t, r.chave, r.texto);
            return true;
        }
    if (Contem(t, "Field") && Contem(t, "must have a value")) {
        TrocarTodos(t, "Field", "O campo");
        TrocarTodos(t, "must have a value", "deverá ser preenchido.");
        return true;
    }
    return false;
}

bool ErroTraduz_ErroSql(std::string& pTexto)
{
    std::string& t = pTexto;
    if (Contem(t, "SQL error code =") && Contem(t, "Column unknown") && Contem(t, "At line") && Contem(t, ", column ")) {
        TrocarTodos(t, "Dynamic SQL Error" + NL + "SQL error code = ", "Houve um erro(");
        TrocarTodos(t, NL + "Column unknown" + NL, ") em uma consulta," + NL + "o campo \"");
        TrocarTodos(t, NL + "At line ", "\" não foi encontrado," + NL + "linha ");
        TrocarTodos(t, ", column ", ", coluna ");
        t += NL + NL + "Informe equipe técnica" + NL + "Telefone: " + (ErroTraduz_TelefoneSuporte ? ErroTraduz_TelefoneSuporte() : std::string());
        return true;
    }
    if (Contem(t, "At trigger ")) {
        TrocarTodos(t, "exception 13" + NL, "");
        const size_t p = t.find(NL + "At trigger ");
        if (p != std::string::npos)
            t.erase(p);
        return true;
    }
    return false;
}

bool ErroTraduz_Foco(std::string& pTexto)
{
    if (!Contem(pTexto, "Cannot focus a disabled or invisible window"))
        return false;
    TrocarTodos(pTexto, "Cannot focus a disabled or invisible window",
                "Não é possível selecionar um objeto desabilitado" + NL + "ou não visível para a janela.");
    return true;
}

bool ErroTraduz_Http429(std::string& pTexto)
{
    if (!Contem(pTexto, "HTTP/1.1 429 Too Many Requests"))
        return false;
    TrocarTodos(pTexto, "HTTP/1.1 429 Too Many Requests", "Foi realizado muitas requisições para um HTTP");
    return true;
}

bool ErroTraduz_CanceladoCertificado(std::string& pTexto)
{
    bool reconheceu = false;
    if (Contem(pTexto, "The requested operation has been cancelled by the user")) {
        TrocarTodos(pTexto, "The requested operation has been cancelled by the user",
                    "A operação solicitada foi cancelada pelo usuário.");
        reconheceu = true;
    }
    if (Contem(pTexto, "PFXDataToCertContextWinApi: Senha informada está errada")) {
        TrocarTodos(pTexto, "PFXDataToCertContextWinApi: ", "");
        pTexto += ", \r\nentre no parâmetro da loja para cadastrar a senha!";
        reconheceu = true;
    }
    return reconheceu;
}

bool ErroTraduz_Truncamento(std::string& pTexto)
{
    std::string& t = pTexto;
    if (!Contem(t, "string right truncation") && !Contem(t, "numeric overflow"))
        return false;
    // "expected length 2, actual 8": the column's width and what was given, when the engine says them.
    std::string tamanhos;
    const size_t p = t.find("expected length ");
    if (p != std::string::npos) {
        const size_t v = t.find(", actual ", p);
        const std::string esperado = t.substr(p + 16, v == std::string::npos ? 0 : v - p - 16);
        std::string informado;
        if (v != std::string::npos)
            for (size_t i = v + 9; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i)
                informado += t[i];
        if (!esperado.empty() && !informado.empty())
            tamanhos = " (até " + esperado + " caracteres, informado " + informado + ")";
    }
    t = "O valor informado é maior do que o campo permite" + tamanhos + "." + NL + "Verifique!";
    return true;
}

bool ErroTraduz_TextoAlterado(std::string& pTexto)
{
    if (!Contem(pTexto, "BLOB not found") && !Contem(pTexto, "invalid BLOB ID"))
        return false;
    pTexto = "O registro foi alterado por outra estação enquanto era lido." + NL + "Tente novamente.";
    return true;
}

bool ErroTraduz_Sistema(std::string& pTexto)
{
    // The system's own causes (in its English), as the file and device routines hand them on after their
    // sentence.
    static const std::pair<const char*, const char*> kCausas[] = {
        {"No space left on device", "não há espaço livre no disco"},
        {"Disk quota exceeded", "a cota de disco do usuário acabou"},
        {"Read-only file system", "o disco só permite leitura"},
        {"Permission denied", "sem permissão de acesso"},
        {"No such file or directory", "arquivo ou pasta não encontrado"},
        {"Input/output error", "erro de leitura ou gravação no disco"},
        {"Too many open files", "arquivos abertos demais"},
        {"File name too long", "nome de arquivo longo demais"},
    };
    bool reconheceu = false;
    for (const auto& [de, para] : kCausas)
        if (Contem(pTexto, de)) {
            TrocarTodos(pTexto, de, para);
            reconheceu = true;
        }
    return reconheceu;
}

namespace {

// How the web library's sentences begin; the sentence runs from there to the end of its line.
constexpr const char* kInicioDaTransferencia[] = {
    "Failed to connect to ", "Could not resolve host: ", "Could not resolve proxy: ", "Couldn't resolve host",
    "Couldn't resolve proxy", "Couldn't connect to server", "Resolving timed out after ", "Connection timed out after ",
    "Connection timeout after ", "Operation timed out after ", "Operation too slow", "Timeout was reached",
    "SSL certificate problem: ", "SSL: ", "SSL peer certificate", "SSL connect error", "SSL_connect", "OpenSSL ",
    "OpenSSL/", "Peer certificate cannot be authenticated", "Problem with the local SSL certificate",
    "could not load PEM client certificate", "could not load PKCS12 client certificate", "could not parse PKCS12 file",
    "unable to set private key file", "unable to set client certificate", "unable to use client certificate",
    "Recv failure: ", "Send failure: ", "Empty reply from server", "Server returned nothing",
    "Failure when receiving data from the peer", "Failed sending data to the peer", "Callback aborted",
    "Operation was aborted by an application callback", "Unsupported protocol", "Protocol \"",
    "URL using bad/illegal format", "URL rejected", "Weird server reply", "Unsupported HTTP version",
    "Received HTTP/0.9", "getpeername() failed", "error setting certificate file", "error setting certificate verify locations",
};

// The digits that follow marca in s, empty without them.
std::string NumeroApos(const std::string& s, const std::string& marca)
{
    const size_t p = s.find(marca);
    if (p == std::string::npos)
        return {};
    const size_t i = p + marca.size();
    const size_t f = s.find_first_not_of("0123456789", i);
    return s.substr(i, (f == std::string::npos ? s.size() : f) - i);
}

// The word that follows marca in s, up to a blank, a comma or the end; quotes around it are dropped.
std::string PalavraApos(const std::string& s, const std::string& marca)
{
    const size_t p = s.find(marca);
    if (p == std::string::npos)
        return {};
    const size_t i = p + marca.size();
    const size_t f = s.find_first_of(" ,", i);
    std::string r = s.substr(i, (f == std::string::npos ? s.size() : f) - i);
    std::erase(r, '\'');
    std::erase(r, '"');
    return r;
}

// Milliseconds as seconds to the tenth, "0,3 s" or "10 s": the library's own figure runs a little past its limit.
std::string Segundos(const std::string& ms)
{
    if (ms.empty() || ms.size() > 9)
        return {};
    const long decimos = (std::stol(ms) + 50) / 100;
    return std::to_string(decimos / 10) + (decimos % 10 ? "," + std::to_string(decimos % 10) : std::string()) + " s";
}

bool Tem(const std::string& s, std::initializer_list<const char*> partes)
{
    return std::any_of(partes.begin(), partes.end(), [&](const char* p) { return s.find(p) != std::string::npos; });
}

// The reason, in the system's words, of one sentence of the web library.
std::string MotivoDaTransferencia(const std::string& f)
{
    if (Tem(f, {"error setting certificate"})) {
        const size_t p = f.find("file: ");
        const std::string arquivo = p == std::string::npos ? std::string() : " (" + f.substr(p + 6) + ")";
        return "o arquivo das autoridades confiáveis" + arquivo + " não pôde ser lido";
    }
    if (Tem(f, {"alert bad certificate", "alert certificate required", "alert unknown ca",
                "alert certificate unknown", "alert access denied"}))
        return "o servidor recusou o certificado digital da loja";
    if (Tem(f, {"certificate has expired"}))
        return "o certificado do servidor está vencido";
    if (Tem(f, {"certificate is not yet valid"}))
        return "o certificado do servidor ainda não está valendo";
    if (Tem(f, {"no alternative certificate subject name matches", "does not match target host name"}))
        return "o certificado do servidor é de outro endereço";
    if (Tem(f, {"SSL certificate problem", "Peer certificate cannot be authenticated", "SSL peer certificate"}))
        return "o certificado do servidor não é de uma autoridade confiável";
    if (Tem(f, {"client certificate", "PKCS12", "private key", "Problem with the local SSL certificate"}))
        return "o certificado digital da loja não pôde ser usado na conexão (confira o arquivo e a senha)";
    if (Tem(f, {"resolve proxy"})) {
        const std::string proxy = PalavraApos(f, "proxy: ");
        return "o proxy " + (proxy.empty() ? std::string() : proxy + " ") + "não foi encontrado (confira o endereço e a rede)";
    }
    if (Tem(f, {"resolve host", "Resolving timed out"})) {
        const std::string host = PalavraApos(f, "host: ");
        return "o servidor " + (host.empty() ? std::string() : host + " ") + "não foi encontrado (confira o endereço e a rede)";
    }
    if (f.rfind("Failed to connect to ", 0) == 0) {
        const std::string host = PalavraApos(f, "Failed to connect to "), porta = NumeroApos(f, " port ");
        const std::string onde = host + (porta.empty() ? std::string() : " na porta " + porta);
        if (Tem(f, {"No route to host", "Network is unreachable"}))
            return "não há caminho na rede até o servidor " + onde + " (confira a rede)";
        if (Tem(f, {"timed out", "Timeout"}))
            return "o servidor " + onde + " não atendeu a conexão";
        return "o servidor " + onde + " não aceitou a conexão (está fora do ar ou bloqueado)";
    }
    if (Tem(f, {"Couldn't connect to server"}))
        return "o servidor não aceitou a conexão (está fora do ar ou bloqueado)";
    if (Tem(f, {"Connection timed out after ", "Connection timeout after "})) {
        const std::string s = Segundos(NumeroApos(f, " after "));
        return "o servidor não atendeu a conexão" + (s.empty() ? std::string() : " em " + s);
    }
    if (Tem(f, {"Operation timed out after "})) {
        const std::string s = Segundos(NumeroApos(f, " after "));
        return "o servidor não respondeu" + (s.empty() ? std::string() : " em " + s);
    }
    if (Tem(f, {"Timeout was reached"}))
        return "o servidor não respondeu a tempo";
    if (Tem(f, {"Operation too slow"})) {
        const std::string s = NumeroApos(f, "the last ");
        return "a transferência parou" + (s.empty() ? std::string() : ": nada chegou em " + s + " s");
    }
    if (Tem(f, {"Empty reply from server", "Server returned nothing"}))
        return "o servidor fechou a conexão sem responder";
    if (Tem(f, {"Recv failure", "Send failure", "Failure when receiving data", "Failed sending data",
                "unexpected eof", "Connection reset", "Broken pipe", "getpeername() failed"}))
        return "a conexão com o servidor caiu no meio da comunicação";
    if (Tem(f, {"Callback aborted", "aborted by an application callback"}))
        return "a comunicação foi interrompida pelo programa";
    if (Tem(f, {"Unsupported protocol", "Protocol \"", "URL using bad/illegal format", "URL rejected"}))
        return "o endereço não é válido para a comunicação";
    if (Tem(f, {"Weird server reply", "Unsupported HTTP version", "HTTP/0.9"}))
        return "o servidor respondeu fora do protocolo";
    return "a conexão segura com o servidor falhou";
}

} // namespace

bool ErroTraduz_Transferencia(std::string& pTexto)
{
    bool reconheceu = false;
    for (size_t inicio = 0; inicio < pTexto.size();) {
        size_t fim = pTexto.find(NL, inicio);
        if (fim == std::string::npos)
            fim = pTexto.size();
        size_t frase = std::string::npos;
        for (const char* c : kInicioDaTransferencia)
            frase = std::min(frase, pTexto.find(c, inicio));
        if (frase >= fim) {
            inicio = fim + NL.size();
            continue;
        }
        const std::string motivo = MotivoDaTransferencia(pTexto.substr(frase, fim - frase)) + ".";
        pTexto.replace(frase, fim - frase, motivo);
        reconheceu = true;
        inicio = frase + motivo.size() + NL.size();
    }
    return reconheceu;
}

void Erro_Traduzir(const std::string& pErro, std::string& pTraduzido)
{
    std::string t = ErroTraduz_Limpar(pErro);
    for (bool (*tradutor)(std::string&) :
         {ErroTraduz_ConexaoPerdida, ErroTraduz_ArquivoDoBanco, ErroTraduz_ViolacaoChave, ErroTraduz_ValoresCampo,
          ErroTraduz_Truncamento, ErroTraduz_TextoAlterado, ErroTraduz_ErroSql, ErroTraduz_Foco,
          ErroTraduz_Http429, ErroTraduz_CanceladoCertificado, ErroTraduz_Transferencia, ErroTraduz_Sistema})
        if (tradutor(t))
            break;
    pTraduzido = std::move(t);
}

std::string Erro_Traduzir(const std::string& pErro)
{
    std::string r;
    Erro_Traduzir(pErro, r);
    return r;
}

std::string Erro_TraduzirAparado(const std::string& pErro)
{
    const std::string t = Erro_Traduzir(pErro);
    const size_t inicio = t.find_first_not_of("\r\n");
    return inicio == std::string::npos ? std::string() : t.substr(inicio);
}

} // namespace core
