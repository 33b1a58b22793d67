// uFrmTransferenciaDeProdutosCabecalho.h - the header fields of a transfer: which of them may be edited, the
// natures of operation the two stores allow, the source order of a return with its check, and where the Enter
// key leads on the volume fields. No widget: the screen gathers the facts and applies the answer.
#pragma once
#include "plataforma/dados/ibc.h"
#include <string>

namespace estoque {

struct TTransfCamposFatos {
    bool Editando = false, Insercao = false;
    bool TemItens = false;
    bool Recebido = false;       // the destination received goods (LKMOVI01_SUMQTDADE_4 above 0)
    bool OrigemTravada = false;  // company name or the user's "ResumodoDiaPorOperador"
    bool Devolucao = false;      // a return nature
    bool PedidoOrigemVazio = true;
    bool TemVolumes = false;     // VOLUMEQT above 0
    bool ModTransf = true;
    std::string ChaveNFe, PedidoLote;
};

struct TTransfCampos {
    bool Principal = false, BotoesLoja = false, Origem = false, Destino = false, Natureza = false;
    bool PedidoOrigemVisivel = false, PedidoOrigemEditavel = false, BtnPesquisaPedidos = false;
    bool VolumeQt = false, VolumeDetalhe = false, VolumeVisivel = false, Transportador = false;
    bool NFeVisivel = false, PedidoLoteVisivel = false;
};
TTransfCampos TransferenciaCabecalho_Campos(const TTransfCamposFatos& f);

// The origin store is never changed for a company whose name begins with JUX, WZK, QEZO or ZWJ, nor by a user
// held to the station's store.
bool TransferenciaCabecalho_OrigemTravada(const std::string& pEmpresa, bool pDireitoResumoDoDia);

// The refusal of a typed source order (trimmed), empty when it may be looked up.
std::string TransferenciaCabecalho_PedidoOrigemRecusa(const std::string& pTexto, const std::string& pPedido);

// The source order of a return: a document of the kind with a product and size not yet returned in full.
struct TPedidoOrigem {
    bool Achou = false;
    std::string Pedido, PedidoImp, NfeChave;
};
// False when the read failed (already reported by the SQL routines).
bool TransferenciaCabecalho_PedidoOrigemLocalizar(TIBCConnection& pBanco, const std::string& pPedido,
                                                  const std::string& pTipo, TPedidoOrigem& pOrigem);

// Enter on the volume fields saves the document instead of moving on.
enum TCampoVolume { cvQuantidade, cvDescricao, cvPesoBruto, cvPesoLiquido };
bool TransferenciaCabecalho_VolumeEnterGrava(TCampoVolume pCampo, const std::string& pQuantidade,
                                             bool pPesoBrutoDisponivel, bool pPesoLiquidoDisponivel);

} // namespace estoque
