// uFecharVendaTefPastas.h - the folders of the station's file-exchange TEF, by the station's TEF kind: the
// manager's folder, its answers, their backup and the program's own copies. Empty for a kind without folder.
#pragma once
#include "pagamentos/TefDedicado.h"
#include <string>

namespace fechamento {

// The manager's folder of the kind; the client's Tag becomes the kind.
std::string TefDedicadoSelecionaPasta(pagamentos::TTefDedicado& pTef, int pTipoTef);
// The manager's answer folder (made for the manager's group, which writes there) and its backup, made when
// missing; empty for a kind without folder.
std::string TefDedicadoSelecionaPastaResp(pagamentos::TTefDedicado& pTef, int pTipoTef);
std::string TefDedicadoSelecionaPastaRespBackup(pagamentos::TTefDedicado& pTef, int pTipoTef);
// The program's own copies of the answers: always "RespT" under the client's working folder.
std::string TefDedicadoSelecionaPastaRespMervan(pagamentos::TTefDedicado& pTef);

// The screen's client: working folder "C:\Mervan", owned by pDono.
pagamentos::TTefDedicado* FecharVendaTefPastas_Criar(TComponent* pDono);

} // namespace fechamento
