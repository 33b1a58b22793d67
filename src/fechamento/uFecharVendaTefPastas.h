// uFecharVendaTefPastas.h - the folders of the station's file-exchange TEF, by the station's TEF kind: the
// manager's folder, its answers, their backup and the program's own copies. Empty for a kind without folder.
#pragma once
#include "pagamentos/TefDedicado.h"
#include <string>

namespace fechamento {

// The manager's folder of the kind; the client's Tag becomes the kind.
std::string FecharVendaTefPastas_Pasta(pagamentos::TTefDedicado& pTef, int pTipoTef);
// pPasta's answer folder (made for the manager's group, which writes there) and its backup, made when missing;
// empty for an empty pPasta.
std::string FecharVendaTefPastas_Resp(const std::string& pPasta);
std::string FecharVendaTefPastas_RespBackup(const std::string& pPasta);

} // namespace fechamento
