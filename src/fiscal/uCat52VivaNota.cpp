// uCat52VivaNota.cpp
#include "fiscal/uCat52VivaNota.h"
#include "core/biblioteca.h"
#include "core/bibliotecaArquivoTexto.h"
#include "core/bibliotecaArquivos.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaEMail.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaMoldura.h"
#include "fiscal/FuncoesImpressoraFiscal.h"
#include "fiscal/bibliotecaPafEcf.h"
#include "fiscal/uCat52Importar.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Cp1252.h"
#include "plataforma/sistema/Relogio.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/FileCtrl.h"
#include "plataforma/windows/Pastas.h"
#include "shell/uConfiguracaoEstacao.h"
#include "shell/uDMMaster.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <fstream>

namespace fiscal {

// Turns CAT52 files into VivaNota files and mails fiscal files to the accountant or to given
// addresses. A folder conversion walks its files in name order and hands them one by one to
// Cat52_ParaVivaNota, which reads the lines, has Cat52_VivaNotaTexto rewrite the records in
// memory, saves the text and then files the source away. The outcome of a conversion is left as
// text in vCat52_ConversaoMsg, which the next conversion overwrites, so it has to be read in
// between. Both e-mail entry points end in Enviar, which reads the account and the store, builds
// the body and passes everything to Email_EnviarArquivo.
std::string vCat52_ConversaoMsg;

namespace {

// A program text in the file's code page, cut and filled with blanks on the right to the width.
std::string Coluna(const std::string& utf8, size_t largura)
{
    // The conversion comes before the resize because the width counts bytes: "São" is four bytes
    // in UTF-8 and three in the file's code page, so a width of 5 gets two blanks and the next
    // column starts where it should.
    std::string t = Utf8ParaCp1252(utf8);
    t.resize(largura, ' ');
    return t;
}

std::string Digitos(const std::string& s)
{
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9')
            r += c;
    return r;
}

bool ExisteArquivo(const std::string& arquivo) { return QFile::exists(QString::fromStdString(CaminhoReal(arquivo))); }

void CriarPasta(const std::string& pasta) { QDir().mkpath(QString::fromStdString(CaminhoReal(pasta))); }

// Callers append a backslash and a name, so a folder given with or without its final separator
// yields the same path.
std::string SemBarraFinal(std::string p)
{
    while (!p.empty() && (p.back() == '\\' || p.back() == '/'))
        p.pop_back();
    return p;
}

} // namespace

// The match is on the exact three characters. E02 has no entry: the empty answer sends it to the
// branch of Cat52_VivaNotaTexto that takes the state registration out of it.
std::string Cat52_CodigoVivaNota(const std::string& pCodigo)
{
    static const std::pair<const char*, const char*> kCodigos[] = {
        {"E01", "R01"}, {"E12", "R02"}, {"E13", "R03"}, {"E14", "R04"}, {"E15", "R05"}, {"E21", "R07"}};
    for (const auto& [de, para] : kCodigos)
        if (pCodigo == de)
            return para;
    return "";
}

bool Cat52_VivaNotaTexto(const std::vector<std::string>& pLinhas, std::string& pTexto, std::string& pNomeArquivo,
                         std::string& pMes)
{
    std::vector<std::string> saida;
    int r01 = -1;
    bool comInscricao = false;
    std::string cnpj, serie, inicio;
    for (std::string l : pLinhas) {
        while (!l.empty() && (l.back() == '\r' || l.back() == '\n'))
            l.pop_back();
        const std::string codigo = l.substr(0, std::min<size_t>(3, l.size()));
        const std::string novo = Cat52_CodigoVivaNota(codigo);
        if (novo.empty()) {
            // the user's state registration completes the identification record
            if (codigo == "E02" && r01 >= 0) {
                // The placeholder "<InscEstadual>" is 14 characters at offset 112, the same width
                // as columns 59 to 72 of E02. The record is rebuilt as its first 112 characters,
                // the registration and everything from offset 126, which keeps the later columns
                // in place.
                std::string& id = saida[size_t(r01)];
                id = id.substr(0, 112) + Cat52_Campo(l, 59, 72) + id.substr(std::min<size_t>(126, id.size()));
                comInscricao = true;
            }
            continue;
        }
        // Codes are three characters on both sides, so the columns read below still sit where the
        // CAT52 layout has them.
        l.replace(0, 3, novo);
        if (novo == "R01") {
            cnpj = Trim(Cat52_Campo(l, 99, 112));
            serie = Trim(Cat52_Campo(l, 4, 23));
            inicio = Cat52_Campo(l, 128, 135);
            const std::string fim = Cat52_Campo(l, 136, 143);
            std::string id = Cat52_Campo(l, 1, 112);
            // A short E01 is padded, or the placeholder would start before offset 112 and the E02
            // step would cut the record in the wrong place.
            id.resize(112, ' ');
            // The fixed widths add up: 112 + 4 x 14 + 2 x 40 + 10 + 32 + 4 + 2 x 8 = 310
            // characters. Changing one width moves the columns behind it.
            l = id + "<InscEstadual>" + Coluna(Digitos(SoftwareHouse_Cnpj()), 14) + Coluna(SoftwareHouse_IE(), 14) +
                Coluna(SoftwareHouse_IM(), 14) + Coluna(SoftwareHouse_RazaoSocial(), 40) + Coluna(vPafEcf_Nome, 40) +
                Coluna(vPafEcf_Versao, 10) + Coluna(MD5, 32) + Coluna(vPafEcf_VersaoER, 4) + Coluna(inicio, 8) +
                Coluna(fim, 8);
            r01 = int(saida.size());
        } else if (novo == "R05") {
            // The T goes in as character 266. The padding comes first because inserting beyond the
            // end of a string throws; a line longer than 265 has its tail pushed one place to the
            // right.
            if (l.size() < 265)
                l.resize(265, ' ');
            l.insert(265, "T");
        }
        saida.push_back(l);
    }
    pTexto.clear();
    for (size_t i = 0; i < saida.size(); ++i)
        pTexto += (i ? "\r\n" : "") + saida[i];
    // With no E01 read the three parts are empty and the name is "__.TXT", which
    // Cat52_ParaVivaNota looks for.
    pNomeArquivo = cnpj + "_" + serie + "_" + inicio + ".TXT";
    // An eight-character start date AAAABBCC gives the folder name AAAA_BB; any other length gives
    // an empty month, and the source file is then not moved.
    pMes = inicio.size() == 8 ? inicio.substr(0, 4) + "_" + inicio.substr(4, 2) : "";
    // without the user's registration the file would go out with the placeholder in it
    return r01 >= 0 && comInscricao;
}

bool Cat52_ParaVivaNota(const std::string& pArquivo, const std::string& pPastaDestino, bool pMoverOrigem)
{
    const std::string destino = SemBarraFinal(pPastaDestino);
    std::string origem;
    core::Arquivo_Pasta(pArquivo, origem);
    std::vector<std::string> linhas;
    {
        // Binary reading leaves the bytes of the code page alone. The block closes the file before
        // it is moved further down, and a file that cannot be opened gives no lines and so ends as
        // not saved.
        std::ifstream f(CaminhoReal(pArquivo), std::ios::binary);
        for (std::string l; f && std::getline(f, l);)
            linhas.push_back(l);
    }
    std::string texto, nome, mes;
    const bool completo = Cat52_VivaNotaTexto(linhas, texto, nome, mes);
    if (nome == "__.TXT") {
        core::Arquivo_Nome(pArquivo, nome);
    }
    const std::string saida = destino + "\\" + nome;
    CriarPasta(origem);
    CriarPasta(destino);
    bool gravado = false;
    if (completo) {
        // The earlier output is deleted only once the new text is known to be complete, so an
        // incomplete source leaves it alone.
        core::Arquivo_Apagar(saida, true);
        try {
            // The records were put together in the Windows code page, so the whole text is turned
            // into UTF-8 for the saving call. An exception counts as not saved, which lets a
            // folder run go on to the next file.
            gravado = core::ArquivoFiscal_Salvar(saida, Cp1252ParaUtf8(texto), false, true, false);
        } catch (const std::exception&) {
            gravado = false;
        }
    }
    if (!gravado) {
        vCat52_ConversaoMsg = "Arquivo não gravado: \r\n" + saida;
        return false;
    }
    // The source moves only after the output was saved, so a failed file stays where the next run
    // finds it. One of the same name already in the month folder is deleted first.
    if (pMoverOrigem && !mes.empty()) {
        std::string nomeOrigem;
        core::Arquivo_Nome(pArquivo, nomeOrigem);
        const std::string pastaMes = SemBarraFinal(origem) + "\\" + mes;
        CriarPasta(pastaMes);
        core::Arquivo_Apagar(pastaMes + "\\" + nomeOrigem, true);
        core::Arquivo_Mover(pArquivo, pastaMes + "\\" + nomeOrigem);
    }
    std::string semExtensao;
    core::Arquivo_SemExtensao(saida, semExtensao);
    if (ExisteArquivo(semExtensao + ".EAD"))
        core::Arquivo_Apagar(semExtensao + ".EAD", true);
    vCat52_ConversaoMsg = "Arquivo gravado: \r\n" + saida;
    return true;
}

bool Cat52_ConverterPasta(const std::string& pPastaOrigem, const std::string& pPastaDestino,
                          const std::function<void(const std::string&)>& pEtapa,
                          const std::function<void(const std::string&)>& pLog)
{
    std::vector<std::string> nomes = ArquivosDaPasta(pPastaOrigem, "*.*");
    std::sort(nomes.begin(), nomes.end());
    if (nomes.empty()) {
        if (pLog)
            pLog("não foi encontrado arquivos para converter");
        return false;
    }
    if (pLog)
        pLog("Preparando para converter");
    for (const std::string& nome : nomes) {
        if (pEtapa)
            pEtapa(nome);
        // The result is not tested: a file that fails is reported through pLog and the others
        // still follow. The final true therefore means that there were files, not that all were
        // converted.
        Cat52_ParaVivaNota(SemBarraFinal(pPastaOrigem) + "\\" + nome, pPastaDestino, true);
        if (pLog)
            pLog(vCat52_ConversaoMsg);
    }
    return true;
}

// ---------------------------------------------------------------- e-mail

bool Email_EnviarArquivo(int pPorta, const std::string& pHost, const std::string& pRemetente,
                         const std::string& pArquivo, bool pHtml, const std::string& pCorpo,
                         const std::string& pAssunto, const std::string& pDestinatarios, bool pSsl,
                         const std::string& pSenha, const std::string& pConta)
{
    core::TCursorEspera cursor;
    web::TACBrMail* mail = nullptr;
    bool enviado = false;
    try {
        core::Email_Cria(mail);
        core::Email_Configura(*mail, pPorta, pHost, pSsl, pSenha, pConta, pRemetente);
        core::Email_AdicionaDestinatarios(*mail, 0, pDestinatarios);
        core::Email_DefineMensagem(*mail, pAssunto, pCorpo, pHtml ? 1 : 0);
        core::Email_Prepara(*mail);
        if (!pArquivo.empty())
            core::Email_AdicionaAnexo(*mail, pArquivo);
        enviado = core::Email_Envia(*mail);
    } catch (const std::exception&) {
        enviado = false;  // the caller tells it; the component's text may carry the server's answer
    }
    // Reached after success and after a caught failure alike, since the catch does not leave the
    // function.
    core::Email_Libera(mail);
    return enviado;
}

namespace {

struct TContaEmail {
    int porta = 0;
    std::string smtp, usuario, senha;
    bool ssl = false;
};

struct TLojaEmail {
    std::string razao, cnpj, email, emailContador;
};

// The company's settings checked in order; the first missing one is told over the form.
bool ContaLer(TForm* pForm, TContaEmail& c)
{
    // Without the module, an open data set or a row the defaults stay, and the port of 0 becomes
    // the first complaint.
    if (shell::DMMaster && shell::DMMaster->cdsParam01.Active() && shell::DMMaster->cdsParam01.RecordCount() > 0) {
        TVirtualTable& p = shell::DMMaster->cdsParam01;
        c.porta = p.FieldByName("NfeEmail_Porta").AsInteger();
        c.smtp = Trim(p.FieldByName("NfeEmail_Smtp").AsString());
        c.usuario = Trim(p.FieldByName("NfeEmail_Usuario").AsString());
        c.senha = p.FieldByName("NfeEmail_Senha").AsString();
        c.ssl = Trim(p.FieldByName("NfeEmail_Ssl").AsString()) == "S";
    }
    const char* falta = c.porta <= 0          ? "\"Porta\" não foi preenchida com valor válido!"
                        : c.smtp.empty()      ? "\"SMTP\" não foi preenchido!"
                        : c.usuario.empty()   ? "\"Email / Usuario\" não foi preenchido!"
                        : c.senha.empty()     ? "\"Senha\" não foi preenchida!"
                                              : nullptr;
    if (falta)
        core::Msg_InformacaoForm(pForm, falta, core::cCaixaPadrao);
    return !falta;
}

// Runs on the caller's query when it has a connection, which closes whatever that query had open;
// otherwise on one of its own that lives until the return. The left join keeps a store without an
// accountant, whose address is then empty. False gives no message here.
bool LojaLer(TIBCQuery& pQuery, TLojaEmail& l)
{
    std::unique_ptr<TIBCQuery> propria;
    TIBCQuery* q = &pQuery;
    if (!q->Connection()) {
        if (!shell::DMMaster)
            return false;
        propria = std::make_unique<TIBCQuery>(shell::DMMaster->IBServer);
        q = propria.get();
    }
    q->Close();
    q->SQL("select l.CodLoja, l.DescLoja, l.Razao_Social, l.Cnpj, l.Inscr, l.Email, c.Nome, c.Email as EmailContador "
           "from Loja01 l left join Loja01_Contador c on c.Contador_Id = l.Contador_Id where l.CodLoja = :LOJA");
    q->ParamByName("LOJA").AsString(shell::vCfg_LOJA);
    q->Open();
    const bool achou = !q->Eof();
    if (achou) {
        l.razao = q->FieldByName("RAZAO_SOCIAL").AsString();
        l.cnpj = q->FieldByName("CNPJ").AsString();
        l.email = Trim(q->FieldByName("EMAIL").AsString());
        l.emailContador = Trim(q->FieldByName("EMAILCONTADOR").AsString());
    }
    q->Close();
    return achou;
}

std::string DoisDigitos(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string Corpo(const std::string& pTexto, const std::string& pArquivo, bool pHtml, bool pNegrito,
                  const TLojaEmail& loja)
{
    const std::string br = pHtml ? "<br>" : "\r";
    std::string c = pTexto + br;
    if (!pArquivo.empty()) {
        std::string nome;
        core::Arquivo_Nome(pArquivo, nome);
        if (pNegrito)
            nome = "<b>" + nome + "</b>";
        c += "Segue arquivo em anexo \"" + nome + "\"" + br;
    }
    c += br + br + br;
    c += "Atenciosamente," + br + loja.razao + br + core::FormataCnpj(core::LimpaCnpj(loja.cnpj)) + br + br;
    // One reading of the clock serves the date and the time, so they cannot fall on two sides of
    // midnight.
    const TDateTime agora = Relogio::Atual().Agora();
    const TDataPartes d = DecodeDate(agora);
    const THoraPartes h = DecodeTime(agora);
    c += "Enviado em " + DoisDigitos(d.dia) + "/" + DoisDigitos(d.mes) + "/" + std::to_string(d.ano) + " - " + DoisDigitos(h.hora) + ":" +
         DoisDigitos(h.minuto) + ":" + DoisDigitos(h.segundo);
    return c;
}

bool Enviar(TForm* pForm, TIBCQuery& pQuery, bool pContador, const std::string& pEmails, const std::string& pArquivo,
            bool pHtml, const std::string& pTexto, const std::string& pAssunto)
{
    TContaEmail conta;
    if (!ContaLer(pForm, conta))
        return false;
    TLojaEmail loja;
    if (!LojaLer(pQuery, loja))
        return false;
    std::string para;
    // pEmails is ignored for the accountant. With both addresses the accountant's comes first and
    // ";" joins them; with one missing, the other stands alone without a separator.
    if (pContador) {
        for (const std::string& e : {loja.emailContador, loja.email})
            if (!e.empty())
                para += (para.empty() ? "" : ";") + e;
    } else {
        para = Trim(pEmails);
    }
    const std::string corpo = Corpo(pTexto, pArquivo, pHtml, pContador && pHtml, loja);
    // Nobody to send it to is a send that did not happen: told as such, never answered as sent.
    if (!para.empty() && Email_EnviarArquivo(conta.porta, conta.smtp, conta.usuario, pArquivo, pHtml, corpo, pAssunto,
                                             para, conta.ssl, conta.senha, conta.usuario))
        return true;
    std::string nome;
    core::Arquivo_Nome(pArquivo, nome);
    const std::string falha =
        pContador ? (pArquivo.empty() ? "Não foi possível enviar o email para o contador!"
                                      : "Não foi possível enviar o arquivo \"" + nome + "\" para o email do contador!")
                  : (pArquivo.empty() ? "Não foi possível enviar o email!"
                                      : "Não foi possível enviar o arquivo \"" + nome + "\" para o email!");
    core::Msg_InformacaoForm(pForm, falha, core::cCaixaPadrao);
    return false;
}

} // namespace

// The subject is the third argument here and the last one in ArquivoFiscal_EnviarEmail. Both are
// plain strings, so a swap would compile.
bool ArquivoFiscal_EnviarEmailContador(TForm* pForm, TIBCQuery& pQuery, const std::string& pAssunto,
                                       const std::string& pArquivo, bool pHtml, const std::string& pTexto)
{
    return Enviar(pForm, pQuery, true, "", pArquivo, pHtml, pTexto, pAssunto);
}

bool ArquivoFiscal_EnviarEmail(TForm* pForm, TIBCQuery& pQuery, const std::string& pEmails,
                               const std::string& pArquivo, bool pHtml, const std::string& pTexto,
                               const std::string& pAssunto)
{
    return Enviar(pForm, pQuery, false, pEmails, pArquivo, pHtml, pTexto, pAssunto);
}

} // namespace fiscal
