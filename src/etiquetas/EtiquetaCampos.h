// EtiquetaCampos.h - the template language of the label models: the tags of a model item's field text filled
// with the data of the labels of one printed row, the reverse and discount markers, the barcode kind in the
// item command, the copies in the quantity command, and the nickname list the model editor offers.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include <array>
#include <bitset>
#include <string>
#include <vector>

class TDataSet;
class TField;

namespace etiquetas {

// The markers (never numbered) and the positions the editor relies on in the nickname list.
inline constexpr const char* ETIQ_INVERTE = "<Inverte>";
inline constexpr const char* ETIQ_APLDESC_INI = "<AplDesc|";
inline constexpr const char* ETIQ_APLDESC_FIM = "|AplDesc>";
inline constexpr int APELIDO_TEXTO_LIVRE = 0;
inline constexpr int APELIDO_INVERTE = 13;
inline constexpr int APELIDO_APLDESC = 14;

// Two parallel lists: the tags (Nome; empty for the typed text, "<AplDesc|" for the discount) and their
// nicknames, in the editor's order. "Preço de atacado" is listed only with the wholesale-price switch on.
struct TEtiquetaApelidos {
    std::vector<std::string> Nome, Apelido;
};
TEtiquetaApelidos ApelidosCarregar(bool pUsarPrecoAtacado);
// The list for the station's store switch (vLojaMod_Prod01UsarPrecoAtacado).
TEtiquetaApelidos ApelidosCarregar();

// Every tag of the list (markers apart) in the field text gets the label number before its ">":
// "<Descricao>" with 2 gives "<Descricao2>"; tags already numbered stay.
std::string EtiquetaCampos_Numerar(const std::string& pNomeCampo, int pNrEtiq);
// Whether the field text holds the tag ("<Preco>") numbered 1, 2 or 3, or without a number.
bool EtiquetaCampos_ContemTag(const std::string& pNomeCampo, const std::string& pTag);
// Whether it holds "<Preco>", "<PrecoParcelado>" or "<PrecoAtacado>" of any position.
bool EtiquetaCampos_ContemPreco(const std::string& pNomeCampo);

// The data of one label of a printed row (the row's fields ending in its position number).
struct TEtiquetaDados {
    std::string CODIGO, NUMERO, NumeroNome, CODBARRA, DESCRICAO, REFE, lkForn01_Nome, Grupo, lkGrup01_Titulo,
        Marca, Colecao, COR, MedidasEmbalagem, lkTabList, Pedido, PartCod, PartNome, PartCep, PartCidade, PartUf,
        PartBairro, PartEnde;
    Currency PRECO, PrecoAtacado;
    int QUANT = 0;
};
// Up to three labels side by side; a position whose CODIGO is empty holds no label.
struct TEtiquetaLinha {
    std::array<TEtiquetaDados, 3> Etiq;
};
// The printed row from the current record of a row table with the fields CODIGO1 … PartEnde3 (absent fields
// stay empty).
TEtiquetaLinha EtiquetaLinha_DoRegistro(TDataSet& pRegistro);
// The same with the fields looked up once for a whole table: its 25 fields for each position, in the order of
// TEtiquetaDados (texts, then PRECO, PrecoAtacado, QUANT), null when the table lacks one.
struct TEtiquetaLinhaCampos {
    static constexpr int Quantidade = 25;
    std::array<std::array<TField*, Quantidade>, 3> Campo{};
};
TEtiquetaLinhaCampos EtiquetaLinha_Campos(TDataSet& pTabela);
TEtiquetaLinha EtiquetaLinha_DoRegistro(const TEtiquetaLinhaCampos& pCampos);

// The price choice of the label page, in the order of its items.
enum class TEtiquetaPrecoEscolha { Venda = 0, Promocao = 1, NaoImprime = 2 };

// The station's store as loaded at start-up, for the "<Loja…>" tags.
struct TEtiquetaLoja {
    std::string CODLOJA, RAZAO_SOCIAL, CNPJ, INSCR, IM, CEP, CIDADE, UF, BAIRRO, ENDERECO, NUMERO, TELEFONE, EMAIL;
};

// What stays the same over a whole print.
struct TEtiquetaImpressao {
    TEtiquetaLoja Loja;
    TDateTime DataHoje = 0;       // the working date
    std::string EmpresaIni;       // the company profile
    int ModeloId = 0;             // negative for a built-in model
    std::string LogoTexto;
    int ParcelaQt = 0;
    TEtiquetaPrecoEscolha Preco = TEtiquetaPrecoEscolha::Venda;
};
// The store, working date and profile of the session, with the model's values.
TEtiquetaImpressao EtiquetaImpressao_DaSessao(int pModeloId, const std::string& pLogoTexto, int pParcelaQt,
                                              TEtiquetaPrecoEscolha pPreco);

// The working data of one model item for one printed row.
struct TEtiquetaItem {
    std::string NomeCampo;  // the numbered field text, markers taken out
    std::string Saida;      // the output text, filled position by position
    std::string Texto;      // the item command; "<CodBarra>" in it becomes the barcode kind
    int CharIni = 0, CharQt = 0, NrEtiq = 1;
    bool Inverte = false;
    double Desconto = 0;    // percentage
};
// Takes the markers out of the numbered field text (lkNomeCampo): reverse mode, the first discount pair.
TEtiquetaItem EtiquetaItem_Preparar(const std::string& pLkNomeCampo, const std::string& pTexto, int pCharIni,
                                    int pCharQt, int pNrEtiq);
// Fills the tags of position pN (1 to 3) in the item's output text with that label's data.
void SubstituirCampos(int pN, TEtiquetaItem& pItem, const TEtiquetaImpressao& pImp, const TEtiquetaLinha& pLinha);
// Preparation and positions 1, 2 and 3 at once.
TEtiquetaItem EtiquetaItem_Preencher(const std::string& pLkNomeCampo, const std::string& pTexto, int pCharIni,
                                     int pCharQt, int pNrEtiq, const TEtiquetaImpressao& pImp,
                                     const TEtiquetaLinha& pLinha);
// An item made ready once for a whole print: its markers taken out and, for each position, what its field text
// holds, so that each row only fills it; filling it gives what EtiquetaItem_Preencher gives for the item.
using TEtiquetaTagsPresentes = std::bitset<64>;
struct TEtiquetaItemPronto {
    TEtiquetaItem Item;
    std::array<bool, 3> TemFim{};
    std::array<TEtiquetaTagsPresentes, 3> Presentes;
};
TEtiquetaItemPronto EtiquetaItem_Pronto(const std::string& pLkNomeCampo, const std::string& pTexto, int pCharIni,
                                        int pCharQt, int pNrEtiq);
TEtiquetaItem EtiquetaItem_Preencher(const TEtiquetaItemPronto& pPronto, const TEtiquetaImpressao& pImp,
                                     const TEtiquetaLinha& pLinha);

// Value formats the tags use, public for the printing and its tests.
std::string EtiquetaCampos_FormatoPreco(Currency pValor, bool pInverte, const TEtiquetaImpressao& pImp);
std::string EtiquetaCampos_TabelaDePreco(const std::string& pTabList, const std::string& pEmpresaIni);
// The date as "<DataCorrente>" writes it: "dd/mm/yy".
std::string EtiquetaCampos_DataCurta(TDateTime pData);
// "<QtEtiq>" in the quantity command replaced by the copies.
std::string EtiquetaCampos_QtLinha(const std::string& pComandoQtLinha, int pCopias);

} // namespace etiquetas
