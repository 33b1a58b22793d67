// ACBrCargaBal.h - the scale-load component: a list of products and, for the chosen scale model, the load files
// that model's management software imports.
//
// A model writes its files only once a writer is built for it from its maker's published layout of the item
// file; GerarArquivos with any other model is refused with ECargaBal naming the model and writes nothing. The
// one writer here is modToledoMGV7's item file "ITENSMGV.TXT": one fixed-width record per product, CR LF after
// each, Windows-1252. Each file is built whole in memory and written under a temporary name that then takes
// the file's name, so a failure leaves the files of the last load as they were.
#pragma once
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/Excecoes.h"
#include <functional>
#include <string>
#include <vector>

// Scale models in the component's order; the names are those the screen lists.
enum TACBrCargaBalModelo {
    modFilizola, modToledo, modUrano, modUranoS, modToledoMGV5, modToledoMGV6, modToledoMGV7, modUranoURF32,
    modRamuza, modToledoMGV5Ver1, modTriunfoRdc429
};
constexpr int cCargaBalModelos = 11;

// "modFilizola" … "modTriunfoRdc429"; empty for a value outside the list.
std::string CargaBal_NomeModelo(int pModelo);
// True when the model has a writer.
bool CargaBal_ModeloTemLeiaute(int pModelo);

enum TACBrCargaBalTipoVenda { tpvPeso, tpvUnidade, tpvEAN13PorPeso, tpvEAN13PorUnidade };
enum TACBrCargaBalTipoValidade { tpvDias, tpvMeses };
enum TACBrCargaBalUnidadePorcao { tpGramas, tpMililitros, tpUnidades };
enum TACBrCargaBalParteDecimal { tpPara0, tpPara14, tpPara13, tpPara12, tpPara23, tpPara34 };
enum TACBrCargaBalMedidaCaseira {
    tpColherSopa, tpColherCafe, tpColherCha, tpXicara, tpDeXicara, tpUnidade, tpPacote, tpFatia, tpFatiaFina,
    tpPedaco, tpFolha, tpPao, tpBiscoito, tpBisnaguinha, tpDisco, tpCopo, tpPorcao, tpTablete, tpSache,
    tpAlmondega, tpBife, tpFile, tpConcha, tpBala, tpPratoFundo, tpPitada, tpLata
};

struct TACBrCargaBalTeclado {
    int Codigo = 0;
    int Pagina = 0;
    int Tecla = 0;
};

struct TACBrCargaBalInformacaoExtra {
    int Codigo = 0;
    std::string Receita;
};

struct TACBrCargaBalNutricional {
    int Codigo = 0;
    int Qtd = 0;
    TACBrCargaBalUnidadePorcao UndPorcao = tpGramas;
    int PartInteira = 0;
    TACBrCargaBalParteDecimal PartDecimal = tpPara0;
    TACBrCargaBalMedidaCaseira MedCaseira = tpColherSopa;
    int ValorEnergetico = 0;
    double Carboidrato = 0, Proteina = 0, GorduraTotal = 0, GorduraSaturada = 0, GorduraTrans = 0, Fibra = 0,
           Sodio = 0;
};

struct TACBrCargaBalSetor {
    int Codigo = 0;
    std::string Descricao;
};

// One product of the load; texts in the program's UTF-8.
struct TACBrCargaBalItem {
    int ModeloEtiqueta = 0;
    TACBrCargaBalTipoVenda Tipo = tpvPeso;
    int Codigo = 0;
    std::string Descricao;
    Currency ValorVenda;
    int Validade = 0;
    TACBrCargaBalTipoValidade TipoValidade = tpvDias;
    TACBrCargaBalTeclado Teclado;
    TACBrCargaBalInformacaoExtra InformacaoExtra;
    TACBrCargaBalNutricional Nutricional;
    TACBrCargaBalSetor Setor;
};

// A refused model, an item the model's layout cannot hold, a folder or file that cannot be written.
class ECargaBal : public Exception {
public:
    using Exception::Exception;
};

class TACBrCargaBal {
public:
    TACBrCargaBalModelo Modelo = modFilizola;

    // The products of the next load.
    class TProdutos {
    public:
        TACBrCargaBalItem& New();
        void Clear() { m_itens.clear(); }
        int Count() const { return int(m_itens.size()); }
        const TACBrCargaBalItem& operator[](int i) const { return m_itens.at(size_t(i)); }
        const std::vector<TACBrCargaBalItem>& Itens() const { return m_itens; }

    private:
        std::vector<TACBrCargaBalItem> m_itens;
    };
    TProdutos Produtos;

    // Progress while the files are built: a message, the position and the total.
    std::function<void(const std::string& pMensagem, int pPosicao, int pTotal)> OnProgresso;

    // Writes the model's load files into the folder (a Windows path; created when missing). ECargaBal with the
    // reason; a refused model or an item the layout cannot hold leaves the folder untouched.
    void GerarArquivos(const std::string& pDiretorio);

    // The files the model writes, in writing order: each file name with its whole bytes. ECargaBal as above.
    std::vector<std::pair<std::string, std::string>> MontarArquivos();
};

// The item record of the MGV7 item file, without its CR LF; ECargaBal for an item that does not fit.
std::string CargaBal_RegistroMGV7(const TACBrCargaBalItem& pItem);
