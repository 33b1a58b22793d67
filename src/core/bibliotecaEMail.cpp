#include "core/bibliotecaEMail.h"
#include "core/bibliotecaArray.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/LojaParametros.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Dialogs.h"
#include "plataforma/windows/Pastas.h"
#include <utility>

namespace core {

namespace {

// In this order: "&" before the entities are written and "#" before "&#39;", so the entities stay whole.
const std::pair<const char*, const char*> TABELA_TAGS[] = {
    {"Ç", "C"}, {"Á", "A"}, {"À", "A"}, {"Ã", "A"}, {"Â", "A"}, {"Ä", "A"}, {"É", "E"}, {"È", "E"}, {"Ê", "E"},
    {"Ë", "E"}, {"Í", "I"}, {"Ì", "I"}, {"Î", "I"}, {"Ï", "I"}, {"Ó", "O"}, {"Ò", "O"}, {"Õ", "O"}, {"Ô", "O"},
    {"Ö", "O"}, {"Ú", "U"}, {"Ù", "U"}, {"Û", "U"}, {"Ü", "U"},
    {"&", "&amp;"},
    {"#", ""}, {"{", ""}, {"}", ""}, {"[", ""}, {"]", ""},
    {"<", "&lt;"}, {">", "&gt;"}, {"'", "&#39;"}, {"\"", "&quot;"},
    {"¬", ""}, {"|", ""}, {"\\", ""}, {"!", ""}, {"º", ""}, {"°", ""}, {"ª", ""}, {"@", ""}, {"$", ""},
    {"%", ""}, {"¨", ""}, {"*", ""}, {"_", ""}, {"+", ""}, {"=", ""}, {"?", ""},
};

} // namespace

bool Email_PedeDestino(TForm* pForm, std::string& pEmail)
{
    std::string valor = pEmail;
    for (;;) {
        if (!InputQuery("Email", "Digite o Email de destino:", valor))
            return false;
        valor = LowerCase(Trim(valor));
        if (valor.find('@') != std::string::npos)
            break;
        Msg_InformacaoForm(pForm, "O valor digitado não é um email!", cCaixaPequena);
    }
    pEmail = valor;
    return true;
}

void Email_SubstituiTags(const std::string& pTexto, std::string& pResultado)
{
    std::string r = pTexto;
    for (const auto& [de, para] : TABELA_TAGS)
        r = SubstituiTexto(r, de, para);
    pResultado = r;
}

void Email_Cria(web::TACBrMail*& pMail)
{
    pMail = new web::TACBrMail;
}

void Email_Configura(web::TACBrMail& pMail, int pPorta, const std::string& pHost, bool pSslTls,
                     const std::string& pSenha, const std::string& pConta, const std::string& pEmailRemetente)
{
    pMail.From = pEmailRemetente;
    pMail.FromName = pConta.substr(0, pConta.find('@'));
    pMail.Host = pHost;
    pMail.Username = pConta;
    pMail.Password = pSenha;
    pMail.Port = std::to_string(pPorta);
    pMail.SetSSL = pSslTls;
    pMail.SetTLS = pSslTls;
    const std::string resposta = Trim(estado::loja.vLoja01_EMAIL[size_t(estado::Loja_Indice(estado::estacao.vCfg_LOJA))]);
    if (!resposta.empty())
        pMail.AddReplyTo(resposta);
}

void Email_AdicionaDestinatarios(web::TACBrMail& pMail, int pTipo, const std::string& pLista)
{
    TDynamicStringArray enderecos;
    if (!ArraySeparaTexto(enderecos, ";", pLista))
        return;
    for (const auto& item : enderecos) {
        // "a@x.com; ;b@x.com" or a blank after the last ";": nothing to add for the empty items.
        const std::string e = Trim(item);
        if (e.empty())
            continue;
        if (pTipo == 0)
            pMail.AddAddress(e);
        else if (pTipo == 1)
            pMail.AddCC(e);
        else if (pTipo == 2)
            pMail.AddBCC(e);
    }
}

bool Email_DefineMensagem(web::TACBrMail& pMail, const std::string& pAssunto, const std::string& pCorpo,
                          int pFormato)
{
    pMail.Subject = pAssunto;
    if (pFormato == 0) {
        pMail.IsHTML = false;
        pMail.Body = pCorpo;
        pMail.AltBody = pCorpo;
    } else if (pFormato == 1) {
        pMail.IsHTML = true;
        pMail.Body = pCorpo;
        pMail.AltBody.clear();
    }
    return true;
}

void Email_Prepara(web::TACBrMail&)
{
}

bool Email_AdicionaAnexo(web::TACBrMail& pMail, const std::string& pArquivo)
{
    // The program keeps Windows paths; the component reads the real file.
    pMail.AddAttachment(CaminhoReal(pArquivo), pArquivo, web::adInline);
    return true;
}

bool Email_Verifica(web::TACBrMail&)
{
    return true;
}

bool Email_Envia(web::TACBrMail& pMail)
{
    if (!Email_Verifica(pMail))
        return false;
    pMail.Send();
    return true;
}

void Email_Libera(web::TACBrMail*& pMail)
{
    delete pMail;
    pMail = nullptr;
}

} // namespace core
