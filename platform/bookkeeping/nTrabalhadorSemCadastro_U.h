#pragma once
// A worker whose remuneration the S-1200 declares without a registration
// in eSocial: a contract of a category whose start event (S-2300) is
// optional and that has none recorded (a transaction of ESOCIALDADOSS2300
// that counts) goes without matricula and with infoComplCont (the CBO of
// the job title in force, FUNCCARGO / CARGO; natAtividade where the
// employer's tax classification asks it, 06 and 07); a CPF none of whose
// contracts has an admission (S-2200) or a start (S-2300) goes with
// infoComplem (FUNCPESSOA's name and birth date). Reads the transactions,
// the job titles and the person; EnGeracaoXML naming table.column for what
// the groups cannot go without.
#include <string>
#include <string_view>

#include "nControleXMLeSocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// Whether the category's S-2300 is optional, so that its remuneration may
// go without one (infoComplCont): of the layout's 2XX, 304, 305, 4XX, 5XX,
// 7XX and 902, those whose start event is not required (201, 202, 304, 305,
// 401, 410, 721, 722, 723, 731, 734, 738, 761, 771 and 902 require it).
bool CategoriaComInicioOpcional(int codCateg);

// Whether the contract of such a category goes without a registration: no
// S-2300 recorded for it.
bool ContratoSemCadastroESocial(const TnPedidoEvento& pedido, int codigoFuncContr, int codCateg);

// The CBO (six digits) of the contract's job title in force at the date,
// else its first; EnGeracaoXML naming CARGO.CBO.
std::string CBODoContrato(const TnPedidoEvento& pedido, int codigoFuncContr, const fw::TnData& data);

// infoComplCont under the dmDev.
void EscreverInfoComplCont(TnDocumentoXMLEvento::TnNo dmDev, const std::string& codCBO, int classifTrib);

// infoComplem under ideTrabalhador when no contract of the CPF in the
// company has an admission or a start recorded; nothing otherwise.
void EscreverInfoComplem(TnDocumentoXMLEvento::TnNo trabalhador, const TnPedidoEvento& pedido, std::string_view cpf);

}  // namespace bookkeeping
