// bibliotecaContatos.cpp - phones, CEP, plates, names and addresses.
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaMensagens.h"
#include "core/bibliotecaTexto.h"
#include "plataforma/sistema/SysUtils.h"
#include "plataforma/vcl/Forms.h"

namespace core {

std::string vTelefoneUltimaMensagem;
std::string vNomeUltimaMensagem;
TCepGeral vCepGeral;

namespace {

// The form a control sits on, for the boxes of the checks that are given a control.
TForm* FormDoControle(TControl* pControle)
{
    return pControle ? pControle->FormPai() : nullptr;
}

void Informar(TForm* pForm, bool pMostrar, const std::string& pTexto, TCaixa pCaixa)
{
    if (pMostrar && !pTexto.empty())
        Msg_InformacaoForm(pForm, pTexto, pCaixa);
}

struct CidadeCepUnico {
    const char* cep;
    const char* uf;
    const char* cidade;
    const char* ibge;
};

// Cities with one CEP for the whole city: the postcode service has no street for them.
const CidadeCepUnico kCidadesCepUnico[] = {
    {"74.000-000", "GO", "Goiânia", "5208707"},
    {"75.000-000", "GO", "Anapolis", "5201108"},
    {"65.380-000", "MA", "Bom Jardim", "2102002"},
};

// Trimmed; empty and required, or shorter than the minimum, gives its message.
std::string ProblemaTextoMinimo(const std::string& pTexto, bool pObrigatorio, int pMinimo,
                                const std::string& pVazio, const std::string& pCurto)
{
    const std::string t = Trim(pTexto);
    if (t.empty())
        return pObrigatorio ? pVazio : std::string();
    return TextoTamanho(t) < pMinimo ? pCurto : std::string();
}

} // namespace

// ---- phones

std::string LimpaTelefone(const std::string& pTelefone, bool pAvisar)
{
    const std::string r = SubstituiLista(pTelefone, {"(", ")", "-", " "}, "");
    const int n = TextoTamanho(r);
    if (pAvisar && n > 0 && (n < 6 || n > 14))
        Msg_Erro("Telefone inválido, é necessário ter entre 6 á 14 números!", cCaixaPadrao);
    return r;
}

std::string FormataTelefoneOpcoes(const std::string& pTelefone, bool pParenteses, bool pAvisar)
{
    const std::string t = LimpaTelefone(pTelefone, pAvisar);
    auto parte = [&t](int inicio, int qtde) { return TextoCopia(t, inicio, qtde); };
    std::string r;
    switch (TextoTamanho(t)) {
    case 8: r = parte(1, 4) + " " + parte(5, 4); break;
    case 9: r = parte(1, 5) + " " + parte(6, 4); break;
    case 10: r = "(" + parte(1, 2) + ") " + parte(3, 4) + " " + parte(7, 4); break;
    case 11:
        if (t.starts_with("0800"))
            r = parte(1, 4) + " " + parte(5, 7);
        else
            r = "(" + parte(1, 2) + ") " + parte(3, 5) + " " + parte(8, 4);
        break;
    default: r = t; break;
    }
    return pParenteses ? r : SubstituiLista(r, {"(", ")"}, "");
}

std::string FormataTelefone(const std::string& pTelefone, bool pAvisar)
{
    return FormataTelefoneOpcoes(pTelefone, true, pAvisar);
}

bool ValidaTelefoneDDD(TForm* pForm, const std::string& pTelefone, bool pObrigatorio, bool pMostrar)
{
    vTelefoneUltimaMensagem.clear();
    const std::string aparado = Trim(pTelefone);
    const std::string t = LimpaTelefone(aparado, false);
    const int n = TextoTamanho(t);
    if (n == 0 && !pObrigatorio)
        return true;
    std::string msg;
    if (n == 0)
        msg = "Telefone não preenchido, verifique!";
    else if (n <= 2)
        msg = "O telefone '" + aparado + "' não é válido!";
    else if (n < 10 || n > 11)
        msg = "O telefone '" + aparado + "' não está correto, verifique!";
    vTelefoneUltimaMensagem = msg;
    Informar(pForm, pMostrar, msg, cCaixaMedia);
    return msg.empty();
}

bool ValidaTelefone(TForm* pForm, const std::string& pTelefone, const std::string& pCampo, bool pObrigatorio,
                    bool pMostrar, int pTipo)
{
    vTelefoneUltimaMensagem.clear();
    const std::string rotulo = "'" + (pCampo.empty() ? std::string("telefone") : pCampo) + "'";
    const std::string t = LimpaTelefone(pTelefone, false);
    if (t.empty() && !pObrigatorio)
        return true;

    std::string msg;
    const bool terceiroNove = t.size() >= 3 && t[2] == '9';
    if (terceiroNove) {
        if (pTipo == TELEFONE_QUALQUER)
            pTipo = TELEFONE_CELULAR;
        if (pTipo != TELEFONE_CELULAR)
            msg = "O " + rotulo + " não pode ser preenchido com um numero de celular!";
    }
    if (msg.empty()) {
        if (t.starts_with("0800")) {
            if (pTipo == TELEFONE_QUALQUER)
                pTipo = TELEFONE_0800;
            if (pTipo != TELEFONE_0800)
                msg = "O " + rotulo + " não pode ser preenchido com um numero de 0800!";
        } else {
            if (pTipo == TELEFONE_QUALQUER)
                pTipo = TELEFONE_FIXO;
            if (pTipo == TELEFONE_0800)
                msg = "O " + rotulo + " deve ser preenchido com um numero de 0800!";
        }
    }
    if (msg.empty()) {
        const int tamanho = pTipo == TELEFONE_FIXO ? 10 : 11;
        if (TextoTamanho(t) != tamanho)
            msg = "O " + rotulo + " dever ter " + IntToStr(tamanho) + " números contando com DDD.";
    }
    if (msg.empty() && pTipo == TELEFONE_CELULAR && !terceiroNove)
        msg = "O " + rotulo + " não é um celular, verifique foi acrescentado o \"9\" ao telefone!" + "\r\n" +
              "    Ex: (DD) 9NNNN NNNN";
    vTelefoneUltimaMensagem = msg;
    Informar(pForm, pMostrar, msg, cCaixaPadrao);
    return msg.empty();
}

// ---- CEP

std::string LimpaCep(const std::string& pCep)
{
    return SubstituiLista(pCep, {".", "-", " "}, "");
}

std::string FormataCep(const std::string& pCep)
{
    const std::string c = LimpaCep(pCep);
    if (c.empty())
        return c;
    return TextoCopia(c, 1, 2) + "." + TextoCopia(c, 3, 3) + "-" + TextoCopia(c, 6, 3);
}

bool CepValido(TControl* pControle, const std::string& pCep, bool pObrigatorio, bool pMostrar)
{
    const std::string c = LimpaCep(pCep);
    std::string msg;
    if (c.empty()) {
        if (pObrigatorio)
            msg = "O \"CEP\" deve ser preenchido!";
    } else if (c.size() != 8 || !SomenteNumeros(c)) {
        // The CEP columns hold 8 digits: a longer one would not fit the record.
        msg = "O \"CEP\" deve ter 8 números!";
    }
    Informar(FormDoControle(pControle), pMostrar, msg, cCaixaPadrao);
    return msg.empty();
}

bool CepGeral(TForm* pForm, const std::string& pCep, bool pMostrar)
{
    vCepGeral = TCepGeral{};
    const std::string c = LimpaCep(pCep);
    for (const auto& cidade : kCidadesCepUnico) {
        if (LimpaCep(cidade.cep) != c)
            continue;
        vCepGeral.Cep = pCep;
        vCepGeral.Uf = cidade.uf;
        vCepGeral.Cidade = cidade.cidade;
        vCepGeral.IbgeCidade = StrToInt(cidade.ibge);
        vCepGeral.IbgeUf = StrToInt(std::string(cidade.ibge, 2));
        Informar(pForm, pMostrar, "O CEP \"" + FormataCep(pCep) + "\" é um CEP geral!", cCaixaEstreita);
        return true;
    }
    return false;
}

// ---- vehicle plates

bool PlacaValida(TForm* pForm, const std::string& pPlaca, bool pObrigatorio, bool pMostrar)
{
    const std::string p = SubstituiLista(pPlaca, {"-", " "}, "");
    std::string msg;
    if (p.size() == 7) {
        const bool certa = CaractereMaiusculo(p[0]) && CaractereMaiusculo(p[1]) && CaractereMaiusculo(p[2]) &&
                           CaractereDigito(p[3]) && (CaractereMaiusculo(p[4]) || CaractereDigito(p[4])) &&
                           CaractereDigito(p[5]) && CaractereDigito(p[6]);
        if (!certa)
            msg = "A placa \"" + p + "\"não é válida, deve ter o " + "\r\n" +
                  "formato \"XXX9999\" ou \"XXX9X99\"!";
    } else if (!Trim(p).empty()) {
        msg = "Placa inválida, é necessário ter 7 caracteres!";
    } else if (pObrigatorio) {
        msg = "Placa não foi preenchida!";
    }
    Informar(pForm, pMostrar, msg, cCaixaPadrao);
    return msg.empty();
}

std::string LimpaPlaca(TForm* pForm, const std::string& pPlaca, bool pMostrar)
{
    if (!PlacaValida(pForm, pPlaca, false, pMostrar))
        return "";
    return SubstituiLista(pPlaca, {"-", " "}, "");
}

std::string FormataPlaca(TForm* pForm, const std::string& pPlaca, bool pMostrar)
{
    const std::string p = Trim(LimpaPlaca(pForm, pPlaca, pMostrar));
    if (p.size() == 7)
        return p.substr(0, 3) + " " + p.substr(3);
    return p;
}

// ---- names and addresses

bool NomeValido(TForm* pForm, const std::string& pNome, bool pObrigatorio, bool pMostrar)
{
    vNomeUltimaMensagem = ProblemaTextoMinimo(pNome, pObrigatorio, 3, "O \"nome\" deve ser preenchido!",
                                              "O \"nome\" deve ter no mínimo 3 caracteres!");
    Informar(pForm, pMostrar, vNomeUltimaMensagem, cCaixaPadrao);
    return vNomeUltimaMensagem.empty();
}

bool LogradouroValido(TControl* pControle, const std::string& pLogradouro, bool pObrigatorio, bool pMostrar)
{
    const std::string msg = ProblemaTextoMinimo(pLogradouro, pObrigatorio, 2, "O \"logradouros\" deve ser preenchido!",
                                                "O \"logradouro\" deve ter no mínimo 2 caracteres!");
    Informar(FormDoControle(pControle), pMostrar, msg, cCaixaPadrao);
    return msg.empty();
}

bool BairroValido(TControl* pControle, const std::string& pBairro, bool pObrigatorio, bool pMostrar)
{
    const std::string msg = ProblemaTextoMinimo(pBairro, pObrigatorio, 2, "O \"bairro\" deve ser preenchido!",
                                                "O \"bairro\" deve ter no mínimo 2 caracteres!");
    Informar(FormDoControle(pControle), pMostrar, msg, cCaixaPadrao);
    return msg.empty();
}

} // namespace core
