// EtiquetaCampos.cpp - the template language of the label models.
#include "etiquetas/EtiquetaCampos.h"
#include "cadastros/uDmMasterProd01Qtda01.h"
#include "core/bibliotecaContatos.h"
#include "core/bibliotecaData.h"
#include "core/bibliotecaDocumentos.h"
#include "core/bibliotecaNumeros.h"
#include "core/bibliotecaTexto.h"
#include "estado/ConfiguracaoEstacao.h"
#include "estado/EmpresaPerfil.h"
#include "estado/LojaParametros.h"
#include "etiquetas/bibliotecaEtiquetaImagem.h"
#include "plataforma/dados/dataset.h"
#include "plataforma/sistema/SysUtils.h"
#include "shell/uSessao.h"
#include <algorithm>
#include <bitset>
#include <cmath>
#include <string_view>

namespace etiquetas {

namespace {

// The tags in the order they are filled. How each one's value is written after the cut.
enum class EtiquetaCamposTipo {
    Texto,          // cut and reversed
    TextoSemInverter,  // cut only
    Inteiro,        // neither cut nor reversed
    Cnpj, Cep, Telefone,  // cut, formatted, reversed
    Codigo, TamanhoNome, FotoProduto, Preco, PrecoParcelado, PrecoAtacado, DataCorrente, LogoTexto
};

enum class EtiquetaCamposValor {
    LojaCod, LojaRazao, LojaCnpj, LojaInscr, LojaIm, LojaCep, LojaCidade, LojaUf, LojaBairro, LojaEndereco,
    LojaNumero, LojaTelefone, LojaEmail, Codigo, Pedido, PartCod, PartNome, PartCep, PartCidade, PartUf,
    PartBairro, PartEnde, TamanhoNome, CodBarra, Descricao, Fornecedor, Refe, GrupoFoto, Grupo, Marca, Colecao,
    Cor, FotoProduto, Preco, PrecoParcelado, PrecoAtacado, TabelaDePreco, MedidasEmbalagem, DataCorrente,
    LogoTexto
};

struct EtiquetaCamposTag {
    const char* nome;
    EtiquetaCamposValor valor;
    EtiquetaCamposTipo tipo;
};

using V = EtiquetaCamposValor;
using T = EtiquetaCamposTipo;

// The fill order; "<LogoTexto>" last, after the customer rules.
constexpr EtiquetaCamposTag EtiquetaCampos_Tags[] = {
    {"<LojaCod>", V::LojaCod, T::Texto},
    {"<LojaRazaoSocial>", V::LojaRazao, T::Texto},
    {"<LojaCnpj>", V::LojaCnpj, T::Cnpj},
    {"<LojaInscr>", V::LojaInscr, T::Texto},
    {"<LojaIm>", V::LojaIm, T::Texto},
    {"<LojaCep>", V::LojaCep, T::Cep},
    {"<LojaCidade>", V::LojaCidade, T::Texto},
    {"<LojaUf>", V::LojaUf, T::Texto},
    {"<LojaBairro>", V::LojaBairro, T::Texto},
    {"<LojaEndereco>", V::LojaEndereco, T::Texto},
    {"<LojaNumero>", V::LojaNumero, T::Texto},
    {"<LojaTelefone>", V::LojaTelefone, T::Telefone},
    {"<LojaEmail>", V::LojaEmail, T::Texto},
    {"<Codigo>", V::Codigo, T::Codigo},
    {"<Pedido>", V::Pedido, T::Texto},
    {"<PartCod>", V::PartCod, T::Texto},
    {"<PartNome>", V::PartNome, T::Texto},
    {"<PartCep>", V::PartCep, T::Cep},
    {"<PartCidade>", V::PartCidade, T::Texto},
    {"<PartUf>", V::PartUf, T::Texto},
    {"<PartBairro>", V::PartBairro, T::Texto},
    {"<PartEnde>", V::PartEnde, T::Texto},
    {"<TamanhoNome>", V::TamanhoNome, T::TamanhoNome},
    {"<CodBarra>", V::CodBarra, T::Texto},
    {"<Descricao>", V::Descricao, T::Texto},
    {"<Fornecedor>", V::Fornecedor, T::Texto},
    {"<Refe>", V::Refe, T::Texto},
    {"<GrupoFoto>", V::GrupoFoto, T::Inteiro},
    {"<Grupo>", V::Grupo, T::Texto},
    {"<Marca>", V::Marca, T::Texto},
    {"<Colecao>", V::Colecao, T::Texto},
    {"<Cor>", V::Cor, T::Texto},
    {"<FotoProduto>", V::FotoProduto, T::FotoProduto},
    {"<Preco>", V::Preco, T::Preco},
    {"<PrecoParcelado>", V::PrecoParcelado, T::PrecoParcelado},
    {"<PrecoAtacado>", V::PrecoAtacado, T::PrecoAtacado},
    {"<TabelaDePrecoList>", V::TabelaDePreco, T::Texto},
    {"<MedidasEmbalagem>", V::MedidasEmbalagem, T::TextoSemInverter},
    {"<DataCorrente>", V::DataCorrente, T::DataCorrente},
    {"<LogoTexto>", V::LogoTexto, T::LogoTexto},
};
constexpr size_t EtiquetaCampos_TagsQt = std::size(EtiquetaCampos_Tags);

// Each tag numbered 1, 2 and 3, built once.
struct EtiquetaCamposNumeradas {
    std::array<std::array<std::string, 3>, EtiquetaCampos_TagsQt> tag;
    EtiquetaCamposNumeradas()
    {
        for (size_t i = 0; i < EtiquetaCampos_TagsQt; ++i) {
            const std::string nome = EtiquetaCampos_Tags[i].nome;
            for (int n = 1; n <= 3; ++n)
                tag[i][size_t(n - 1)] = nome.substr(0, nome.size() - 1) + char('0' + n) + ">";
        }
    }
};
const EtiquetaCamposNumeradas& EtiquetaCampos_Numeradas()
{
    static const EtiquetaCamposNumeradas numeradas;
    return numeradas;
}

} // namespace

// "dd/mm/yy": core's "dd/mm/yyyy" with the year's last two digits.
std::string EtiquetaCampos_DataCurta(TDateTime pData)
{
    const std::string data = core::Data_Texto(pData);
    return data.size() == 10 ? data.substr(0, 6) + data.substr(8) : data;
}

namespace {

std::string EtiquetaCampos_Cortar(const std::string& pValor, const TEtiquetaItem& pItem)
{
    if (pItem.CharQt <= 0)
        return {};
    // Most values are plain ASCII, where a character is a byte: the piece is cut in place, as core would cut it.
    if (std::all_of(pValor.begin(), pValor.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        const size_t ini = size_t(std::max(pItem.CharIni, 1) - 1);
        return ini < pValor.size() ? pValor.substr(ini, size_t(pItem.CharQt)) : std::string();
    }
    return core::TextoCopia(pValor, std::max(pItem.CharIni, 1), pItem.CharQt);
}

std::string EtiquetaCampos_Inverter(const std::string& pValor, const TEtiquetaItem& pItem)
{
    return pItem.Inverte ? core::InverteTexto(pValor) : pValor;
}

// The digits of a whole number written from the last to the first.
std::string EtiquetaCampos_DigitosInvertidos(int64_t pNumero)
{
    std::string digitos = std::to_string(pNumero);
    std::reverse(digitos.begin(), digitos.end());
    return digitos;
}

// A price times a factor; a value outside the money range counts as no price.
Currency EtiquetaCampos_Vezes(Currency pValor, double pFator)
{
    const double v = pValor.ToDouble() * pFator;
    if (!std::isfinite(v) || std::fabs(v) > 9e14)
        return Currency();
    return Currency::DeDouble(v);
}

bool EtiquetaCampos_Cliente(const TEtiquetaDados& pDados)
{
    return pDados.CODIGO.find('.') != std::string::npos;
}

std::string EtiquetaCampos_Texto(EtiquetaCamposValor pValor, const TEtiquetaDados& d, const TEtiquetaLoja& l)
{
    switch (pValor) {
    case V::LojaCod: return l.CODLOJA;
    case V::LojaRazao: return l.RAZAO_SOCIAL;
    case V::LojaCnpj: return l.CNPJ;
    case V::LojaInscr: return l.INSCR;
    case V::LojaIm: return l.IM;
    case V::LojaCep: return l.CEP;
    case V::LojaCidade: return l.CIDADE;
    case V::LojaUf: return l.UF;
    case V::LojaBairro: return l.BAIRRO;
    case V::LojaEndereco: return l.ENDERECO;
    case V::LojaNumero: return l.NUMERO;
    case V::LojaTelefone: return l.TELEFONE;
    case V::LojaEmail: return l.EMAIL;
    case V::Pedido: return d.Pedido;
    case V::PartCod: return d.PartCod;
    case V::PartNome: return d.PartNome;
    case V::PartCep: return d.PartCep;
    case V::PartCidade: return d.PartCidade;
    case V::PartUf: return d.PartUf;
    case V::PartBairro: return d.PartBairro;
    case V::PartEnde: return d.PartEnde;
    case V::TamanhoNome: return d.NumeroNome;
    case V::CodBarra: return d.CODBARRA.empty() ? d.CODIGO + d.NUMERO : d.CODBARRA;
    case V::Descricao: return d.DESCRICAO;
    case V::Fornecedor: return d.lkForn01_Nome;
    case V::Refe: return d.REFE;
    case V::GrupoFoto: return d.Grupo;
    case V::Grupo: return d.lkGrup01_Titulo;
    case V::Marca: return d.Marca;
    case V::Colecao: return d.Colecao;
    case V::Cor: return d.COR;
    case V::MedidasEmbalagem: return d.MedidasEmbalagem;
    default: return {};
    }
}

// The value of a tag for the label, cut, formatted and reversed as the tag asks.
std::string EtiquetaCampos_Valor(const EtiquetaCamposTag& pTag, const TEtiquetaItem& pItem,
                                 const TEtiquetaImpressao& pImp, const TEtiquetaDados& d)
{
    switch (pTag.tipo) {
    case T::Texto: {
        const std::string valor = pTag.valor == V::TabelaDePreco
                                      ? EtiquetaCampos_TabelaDePreco(d.lkTabList, pImp.EmpresaIni)
                                      : EtiquetaCampos_Texto(pTag.valor, d, pImp.Loja);
        return EtiquetaCampos_Inverter(EtiquetaCampos_Cortar(valor, pItem), pItem);
    }
    case T::TextoSemInverter: return EtiquetaCampos_Cortar(EtiquetaCampos_Texto(pTag.valor, d, pImp.Loja), pItem);
    case T::Inteiro: return EtiquetaCampos_Texto(pTag.valor, d, pImp.Loja);
    case T::Cnpj:
        return EtiquetaCampos_Inverter(
            core::FormataCnpj(EtiquetaCampos_Cortar(EtiquetaCampos_Texto(pTag.valor, d, pImp.Loja), pItem)), pItem);
    case T::Cep:
        return EtiquetaCampos_Inverter(
            core::FormataCep(EtiquetaCampos_Cortar(EtiquetaCampos_Texto(pTag.valor, d, pImp.Loja), pItem)), pItem);
    case T::Telefone:
        return EtiquetaCampos_Inverter(
            core::FormataTelefone(EtiquetaCampos_Cortar(EtiquetaCampos_Texto(pTag.valor, d, pImp.Loja), pItem),
                                  false),
            pItem);
    case T::TamanhoNome:
        return EtiquetaCampos_Inverter(
            cadastros::Ean_RemoveZerosEsquerda(EtiquetaCampos_Cortar(d.NumeroNome, pItem)), pItem);
    case T::Preco: {
        const Currency preco = pItem.Desconto != 0 ? EtiquetaCampos_Vezes(d.PRECO, 1 - pItem.Desconto / 100)
                                                   : d.PRECO;
        return EtiquetaCampos_Cortar(EtiquetaCampos_FormatoPreco(preco, pItem.Inverte, pImp), pItem);
    }
    case T::PrecoParcelado: {
        const int parcelas = std::max(pImp.ParcelaQt, 1);
        const Currency parcela = Currency::DeDouble(core::Trunca(d.PRECO.ToDouble() / parcelas, 2));
        return EtiquetaCampos_Cortar(EtiquetaCampos_FormatoPreco(parcela, pItem.Inverte, pImp), pItem);
    }
    case T::PrecoAtacado:
        return EtiquetaCampos_Cortar(EtiquetaCampos_FormatoPreco(d.PrecoAtacado, pItem.Inverte, pImp), pItem);
    case T::DataCorrente: return EtiquetaCampos_DataCurta(pImp.DataHoje);
    case T::LogoTexto: return pImp.LogoTexto;
    default: return {};
    }
}

// Which tags of the list occur in the field text numbered for position n, in one pass over its "<…n>" pieces.
static_assert(EtiquetaCampos_TagsQt <= TEtiquetaTagsPresentes().size(), "every tag has its bit");

TEtiquetaTagsPresentes EtiquetaCampos_Presentes(const std::string& pNomeCampo, int pN)
{
    TEtiquetaTagsPresentes presentes;
    const char numero = char('0' + pN);
    for (size_t ini = pNomeCampo.find('<'); ini != std::string::npos; ini = pNomeCampo.find('<', ini + 1)) {
        const size_t fim = pNomeCampo.find('>', ini + 1);
        if (fim == std::string::npos)
            break;
        if (fim < ini + 3 || pNomeCampo[fim - 1] != numero)
            continue;
        // The name between "<" and the number.
        const std::string_view nome(pNomeCampo.data() + ini + 1, fim - 1 - (ini + 1));
        for (size_t i = 0; i < EtiquetaCampos_TagsQt; ++i) {
            const std::string_view tag(EtiquetaCampos_Tags[i].nome);
            if (tag.size() == nome.size() + 2 && tag.substr(1, nome.size()) == nome) {
                presentes.set(i);
                break;
            }
        }
    }
    return presentes;
}

bool EtiquetaCampos_PrecoImpresso(const TEtiquetaImpressao& pImp)
{
    return pImp.Preco == TEtiquetaPrecoEscolha::Venda || pImp.Preco == TEtiquetaPrecoEscolha::Promocao;
}

// Every occurrence replaced in place (the output text is rebuilt only when the tag is there).
void EtiquetaCampos_Trocar(std::string& pTexto, const std::string& pTag, const std::string& pValor)
{
    if (pTexto.find(pTag) != std::string::npos)
        pTexto = core::SubstituiTexto(pTexto, pTag, pValor);
}

} // namespace

TEtiquetaApelidos ApelidosCarregar(bool pUsarPrecoAtacado)
{
    TEtiquetaApelidos a;
    auto add = [&a](const char* apelido, const char* nome) {
        a.Apelido.emplace_back(apelido);
        a.Nome.emplace_back(nome);
    };
    add("Texto livre", "");
    add("Código", "<Codigo>");
    add("Nome do tamanho", "<TamanhoNome>");
    add("Código de barra", "<CodBarra>");
    add("Descrição", "<Descricao>");
    add("Referência", "<Refe>");
    add("Fornecedor", "<Fornecedor>");
    add("Cor do produto", "<Cor>");
    add("Grupo", "<Grupo>");
    add("Foto do Grupo", "<GrupoFoto>");
    add("Marca", "<Marca>");
    add("Coleção", "<Colecao>");
    add("Medidas/Embalagem", "<MedidasEmbalagem>");
    add("Inverte", ETIQ_INVERTE);
    add("Aplicar Desc. %", ETIQ_APLDESC_INI);
    add("Preço", "<Preco>");
    if (pUsarPrecoAtacado)
        add("Preço de atacado", "<PrecoAtacado>");
    add("Data corrente", "<DataCorrente>");
    add("Logo em Texto", "<LogoTexto>");
    add("Preço parcelado", "<PrecoParcelado>");
    add("Foto do produto", "<FotoProduto>");
    add("List.Tabela de preço", "<TabelaDePrecoList>");
    add("Pedi01.Pedido", "<Pedido>");
    add("Participante.Código", "<PartCod>");
    add("Participante.Nome", "<PartNome>");
    add("Participante.Cep", "<PartCep>");
    add("Participante.Cidade", "<PartCidade>");
    add("Participante.UF", "<PartUf>");
    add("Participante.Bairro", "<PartBairro>");
    add("Participante.Endereço", "<PartEnde>");
    add("Loja.Código", "<LojaCod>");
    add("Loja.Nome", "<LojaRazaoSocial>");
    add("Loja.CNPJ", "<LojaCnpj>");
    add("Loja.Insc.Estadual", "<LojaInscr>");
    add("Loja.Insc.Municipal", "<LojaIm>");
    add("Loja.Cep", "<LojaCep>");
    add("Loja.Cidade", "<LojaCidade>");
    add("Loja.UF", "<LojaUf>");
    add("Loja.Bairro", "<LojaBairro>");
    add("Loja.Endereço", "<LojaEndereco>");
    add("Loja.Numero", "<LojaNumero>");
    add("Loja.Telefone", "<LojaTelefone>");
    add("Loja.Email", "<LojaEmail>");
    return a;
}

TEtiquetaApelidos ApelidosCarregar()
{
    return ApelidosCarregar(estado::empresa.vLojaMod_Prod01UsarPrecoAtacado);
}

std::string EtiquetaCampos_Numerar(const std::string& pNomeCampo, int pNrEtiq)
{
    if (pNomeCampo.find('<') == std::string::npos)
        return pNomeCampo;
    std::string texto = pNomeCampo;
    const std::string numero = std::to_string(pNrEtiq);
    for (const EtiquetaCamposTag& tag : EtiquetaCampos_Tags) {
        const std::string nome = tag.nome;
        EtiquetaCampos_Trocar(texto, nome, nome.substr(0, nome.size() - 1) + numero + ">");
    }
    return texto;
}

bool EtiquetaCampos_ContemTag(const std::string& pNomeCampo, const std::string& pTag)
{
    if (pTag.size() < 2 || pNomeCampo.find(pTag.substr(0, pTag.size() - 1)) == std::string::npos)
        return false;
    if (core::ContemTexto(pNomeCampo, pTag))
        return true;
    const std::string raiz = pTag.substr(0, pTag.size() - 1);
    for (char n = '1'; n <= '3'; ++n)
        if (core::ContemTexto(pNomeCampo, raiz + n + ">"))
            return true;
    return false;
}

bool EtiquetaCampos_ContemPreco(const std::string& pNomeCampo)
{
    return EtiquetaCampos_ContemTag(pNomeCampo, "<Preco>") || EtiquetaCampos_ContemTag(pNomeCampo, "<PrecoParcelado>") ||
           EtiquetaCampos_ContemTag(pNomeCampo, "<PrecoAtacado>");
}

TEtiquetaLinhaCampos EtiquetaLinha_Campos(TDataSet& pTabela)
{
    TEtiquetaLinhaCampos c;
    static const char* const nomes[TEtiquetaLinhaCampos::Quantidade] = {
        "CODIGO", "NUMERO", "NumeroNome", "CODBARRA", "DESCRICAO", "REFE", "lkForn01_Nome", "Grupo",
        "lkGrup01_Titulo", "Marca", "Colecao", "COR", "MedidasEmbalagem", "lkTabList", "Pedido", "PartCod",
        "PartNome", "PartCep", "PartCidade", "PartUf", "PartBairro", "PartEnde", "PRECO", "PrecoAtacado", "QUANT"};
    for (int n = 1; n <= 3; ++n)
        for (int i = 0; i < TEtiquetaLinhaCampos::Quantidade; ++i)
            c.Campo[size_t(n - 1)][size_t(i)] = pTabela.FindField(nomes[i] + std::to_string(n));
    return c;
}

TEtiquetaLinha EtiquetaLinha_DoRegistro(const TEtiquetaLinhaCampos& pCampos)
{
    TEtiquetaLinha linha;
    for (size_t n = 0; n < 3; ++n) {
        TEtiquetaDados& d = linha.Etiq[n];
        std::string* const textos[] = {&d.CODIGO, &d.NUMERO, &d.NumeroNome, &d.CODBARRA, &d.DESCRICAO, &d.REFE,
                                       &d.lkForn01_Nome, &d.Grupo, &d.lkGrup01_Titulo, &d.Marca, &d.Colecao, &d.COR,
                                       &d.MedidasEmbalagem, &d.lkTabList, &d.Pedido, &d.PartCod, &d.PartNome,
                                       &d.PartCep, &d.PartCidade, &d.PartUf, &d.PartBairro, &d.PartEnde};
        const auto& campos = pCampos.Campo[n];
        for (size_t i = 0; i < std::size(textos); ++i)
            if (campos[i])
                *textos[i] = campos[i]->AsString();
        if (TField* f = campos[std::size(textos)])
            d.PRECO = f->AsCurrency();
        if (TField* f = campos[std::size(textos) + 1])
            d.PrecoAtacado = f->AsCurrency();
        if (TField* f = campos[std::size(textos) + 2])
            d.QUANT = f->AsInteger();
    }
    return linha;
}

TEtiquetaLinha EtiquetaLinha_DoRegistro(TDataSet& pRegistro)
{
    return EtiquetaLinha_DoRegistro(EtiquetaLinha_Campos(pRegistro));
}

TEtiquetaImpressao EtiquetaImpressao_DaSessao(int pModeloId, const std::string& pLogoTexto, int pParcelaQt,
                                              TEtiquetaPrecoEscolha pPreco)
{
    TEtiquetaImpressao imp;
    const int i = estado::Loja_Indice(estado::estacao.vCfg_LOJA);
    if (i > 0) {
        const auto& l = estado::loja;
        const size_t k = size_t(i);
        imp.Loja = {l.vLoja01_CODLOJA[k], l.vLoja01_RAZAO_SOCIAL[k], l.vLoja01_CNPJ[k],    l.vLoja01_INSCR[k],
                    l.vLoja01_IM[k],      l.vLoja01_CEP[k],          l.vLoja01_CIDADE[k],  l.vLoja01_UF[k],
                    l.vLoja01_BAIRRO[k],  l.vLoja01_ENDERECO[k],     l.vLoja01_NUMERO[k],  l.vLoja01_TELEFONE[k],
                    l.vLoja01_EMAIL[k]};
    }
    imp.DataHoje = shell::vDataHoje;
    imp.EmpresaIni = estado::empresa.vEmpresaIni;
    imp.ModeloId = pModeloId;
    imp.LogoTexto = pLogoTexto;
    imp.ParcelaQt = pParcelaQt;
    imp.Preco = pPreco;
    return imp;
}

TEtiquetaItem EtiquetaItem_Preparar(const std::string& pLkNomeCampo, const std::string& pTexto, int pCharIni,
                                    int pCharQt, int pNrEtiq)
{
    TEtiquetaItem item;
    item.Texto = pTexto;
    item.CharIni = pCharIni;
    item.CharQt = pCharQt;
    item.NrEtiq = pNrEtiq;
    item.NomeCampo = pLkNomeCampo;
    if (item.NomeCampo.find(ETIQ_INVERTE) != std::string::npos) {
        item.NomeCampo = core::SubstituiTexto(item.NomeCampo, ETIQ_INVERTE, "");
        item.Inverte = true;
    }
    // Only the first pair is read; other markers are printed as text.
    const size_t ini = item.NomeCampo.find(ETIQ_APLDESC_INI);
    if (ini != std::string::npos) {
        const size_t fim = item.NomeCampo.find(ETIQ_APLDESC_FIM, ini + std::char_traits<char>::length(ETIQ_APLDESC_INI));
        if (fim != std::string::npos) {
            const size_t depois = fim + std::char_traits<char>::length(ETIQ_APLDESC_FIM);
            const std::string marcador = item.NomeCampo.substr(ini, depois - ini);
            const size_t dentro = ini + std::char_traits<char>::length(ETIQ_APLDESC_INI);
            const double pct = core::TextoParaFloatPadrao(Trim(item.NomeCampo.substr(dentro, fim - dentro)), 0);
            item.Desconto = std::isfinite(pct) ? pct : 0;
            item.NomeCampo = core::SubstituiTexto(item.NomeCampo, marcador, "");
        }
    }
    item.Saida = item.NomeCampo;
    return item;
}

namespace {

// Position pN (1 to 3) filled with the facts of the field text already found: whether it holds any tag ending in
// the position's number and which tags of the list it holds.
void EtiquetaCampos_Substituir(int pN, TEtiquetaItem& pItem, const TEtiquetaImpressao& pImp, const TEtiquetaLinha& pLinha,
                               bool pTemFim, const TEtiquetaTagsPresentes& presentes)
{
    const TEtiquetaDados& d = pLinha.Etiq[size_t(pN - 1)];
    const bool cliente = EtiquetaCampos_Cliente(d);

    if (pN == pItem.NrEtiq && pItem.Texto.find("<CodBarra>") != std::string::npos) {
        const int tamanho = core::TextoTamanho(d.CODBARRA);
        pItem.Texto = core::SubstituiTexto(pItem.Texto, "<CodBarra>", tamanho == 13 ? "E30" : tamanho == 8 ? "E80" : "2");
    }
    // A product template on a customer label: its date becomes the birthday, a lone currency sign goes.
    auto regrasDoCliente = [&] {
        if (!cliente || pN != pItem.NrEtiq)
            return;
        const std::string saida = Trim(pItem.Saida);
        if (saida == EtiquetaCampos_DataCurta(pImp.DataHoje) || saida == core::Data_Texto(pImp.DataHoje))
            pItem.Saida = d.REFE;
        if (Trim(pItem.Saida) == "R$")
            pItem.Saida.clear();
    };
    if (!pTemFim) {
        regrasDoCliente();
        return;
    }
    const auto& numeradas = EtiquetaCampos_Numeradas();
    for (size_t i = 0; i < EtiquetaCampos_TagsQt; ++i) {
        const EtiquetaCamposTag& tag = EtiquetaCampos_Tags[i];
        if (tag.tipo == T::LogoTexto)
            regrasDoCliente();
        if (!presentes[i])
            continue;
        const std::string& numerada = numeradas.tag[i][size_t(pN - 1)];
        switch (tag.tipo) {
        case T::Codigo:
            if (!cliente)
                EtiquetaCampos_Trocar(pItem.Saida, numerada, EtiquetaCampos_Cortar(d.CODIGO + d.NUMERO, pItem));
            else if (pItem.CharQt <= 7)
                pItem.Saida.clear();
            else
                EtiquetaCampos_Trocar(pItem.Saida, numerada,
                                      !pItem.Texto.empty() && pItem.Texto[0] == 'B' ? core::LimpaCnpjCpf(d.CODIGO)
                                                                                    : d.CODIGO);
            break;
        case T::FotoProduto:
            pItem.Saida = Etiqueta_ImagemTexto(d.CODIGO);
            break;
        case T::Preco:
        case T::PrecoParcelado:
        case T::PrecoAtacado:
            if (EtiquetaCampos_PrecoImpresso(pImp))
                EtiquetaCampos_Trocar(pItem.Saida, numerada, EtiquetaCampos_Valor(tag, pItem, pImp, d));
            break;
        default:
            EtiquetaCampos_Trocar(pItem.Saida, numerada, EtiquetaCampos_Valor(tag, pItem, pImp, d));
        }
    }
}

// Every numbered tag of position n ends in n and ">": without that pair there is nothing to fill.
bool EtiquetaCampos_TemFim(const std::string& pNomeCampo, int pN)
{
    const char fimDaTag[] = {char('0' + pN), '>', '\0'};
    return pNomeCampo.find(fimDaTag) != std::string::npos;
}

} // namespace

void SubstituirCampos(int pN, TEtiquetaItem& pItem, const TEtiquetaImpressao& pImp, const TEtiquetaLinha& pLinha)
{
    if (pN < 1 || pN > 3)
        return;
    EtiquetaCampos_Substituir(pN, pItem, pImp, pLinha, EtiquetaCampos_TemFim(pItem.NomeCampo, pN),
                              EtiquetaCampos_Presentes(pItem.NomeCampo, pN));
}

TEtiquetaItemPronto EtiquetaItem_Pronto(const std::string& pLkNomeCampo, const std::string& pTexto, int pCharIni,
                                        int pCharQt, int pNrEtiq)
{
    TEtiquetaItemPronto r;
    r.Item = EtiquetaItem_Preparar(pLkNomeCampo, pTexto, pCharIni, pCharQt, pNrEtiq);
    for (int n = 1; n <= 3; ++n) {
        r.TemFim[size_t(n - 1)] = EtiquetaCampos_TemFim(r.Item.NomeCampo, n);
        r.Presentes[size_t(n - 1)] = EtiquetaCampos_Presentes(r.Item.NomeCampo, n);
    }
    return r;
}

TEtiquetaItem EtiquetaItem_Preencher(const TEtiquetaItemPronto& pPronto, const TEtiquetaImpressao& pImp,
                                     const TEtiquetaLinha& pLinha)
{
    TEtiquetaItem item = pPronto.Item;
    for (int n = 1; n <= 3; ++n)
        EtiquetaCampos_Substituir(n, item, pImp, pLinha, pPronto.TemFim[size_t(n - 1)],
                                  pPronto.Presentes[size_t(n - 1)]);
    return item;
}

TEtiquetaItem EtiquetaItem_Preencher(const std::string& pLkNomeCampo, const std::string& pTexto, int pCharIni,
                                     int pCharQt, int pNrEtiq, const TEtiquetaImpressao& pImp,
                                     const TEtiquetaLinha& pLinha)
{
    return EtiquetaItem_Preencher(EtiquetaItem_Pronto(pLkNomeCampo, pTexto, pCharIni, pCharQt, pNrEtiq), pImp, pLinha);
}

std::string EtiquetaCampos_FormatoPreco(Currency pValor, bool pInverte, const TEtiquetaImpressao& pImp)
{
    if (pValor <= Currency())
        return {};
    if (pInverte)
        return EtiquetaCampos_DigitosInvertidos(pValor.Bruto() / (Currency::Escala / 100));
    if (pImp.EmpresaIni == "VQX" && pImp.ModeloId < 0)
        return EtiquetaCampos_DigitosInvertidos(pValor.Bruto() / Currency::Escala);
    return pValor.Formatar(2, true);
}

std::string EtiquetaCampos_TabelaDePreco(const std::string& pTabList, const std::string& pEmpresaIni)
{
    if (pTabList.empty())
        return {};
    std::vector<std::string> entradas;
    size_t ini = 0;
    while (ini <= pTabList.size()) {
        const size_t fim = std::min(pTabList.find(';', ini), pTabList.size());
        if (fim > ini)
            entradas.push_back(pTabList.substr(ini, fim - ini));
        ini = fim + 1;
    }
    auto chave = [](const std::string& e) { return e.substr(0, e.find('/')); };
    std::stable_sort(entradas.begin(), entradas.end(),
                     [&](const std::string& a, const std::string& b) { return chave(a) < chave(b); });
    std::string codigo;
    for (const std::string& e : entradas) {
        const std::string tabela = chave(e);
        const size_t barra = e.rfind('/');
        const std::string precoTexto = barra == std::string::npos ? std::string() : Trim(e.substr(barra + 1));
        // The price text uses "." as its decimal separator whatever the regional settings.
        double preco = core::TextoParaFloatPadrao(
            core::SubstituiTexto(precoTexto, ".", std::string(1, core::SeparadorDecimal())), 0);
        if (!std::isfinite(preco) || std::fabs(preco) > 9e14)
            preco = 0;
        std::string precoCodigo = core::ZerosEsquerda(std::to_string(int64_t(std::llround(preco * 100))), 5);
        if (pEmpresaIni == "YQZ" && tabela == "01")
            precoCodigo = core::InverteTexto(precoCodigo);
        codigo += core::ZerosEsquerda(tabela, 2) + precoCodigo;
    }
    return codigo;
}

std::string EtiquetaCampos_QtLinha(const std::string& pComandoQtLinha, int pCopias)
{
    return core::SubstituiTexto(pComandoQtLinha, "<QtEtiq>", std::to_string(pCopias));
}

} // namespace etiquetas
