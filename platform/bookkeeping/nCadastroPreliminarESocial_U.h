#pragma once
// What the eSocial layer answers of a worker's admission before it is
// written: the preliminary admissions (S-2190) already sent for a CPF, the
// layout they went on, and the kind and category of a contract type as the
// admission's events report them.
//
// Reads ESOCIALDADOSS2190 and ESOCIALTRANSACAO (the processed sendings), the
// admission's first step (FUNCCONTRATOPRE, the data sent with them),
// TIPOCONTRATO and the company's layout; writes nothing.
#include <string>
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping {

// A statement and its bound values.
struct TnSQLComParametros {
  std::string sql;
  fw::TnParametros parametros;
};

namespace TnSQLeSocialS2190 {
// The processed S-2190 sendings of the CPF (kept with its mask or as digits)
// in the company, latest first, with what was sent: NOMEFUNC, DATANASC,
// DATAADM, MATRICULAESOCIAL, CODIGOFUNCCONTR, CODIGOTIPOCONTR, CATEGESOCIAL,
// DIACONTREXP, DIAPRORROGCONTREXP, CODIGOTIPOFATO, CODIGOCARGO, TIPOSALARIO,
// VALORSAL and the key's CPFFUNC; only those of a preliminary admission not
// yet taken over by a contract. A contract above 0 narrows them to the
// preliminary admission of that contract. The registration and the saved
// admission date narrow nothing: a changed one is a difference to show, not
// a reason to miss the sending; the latest sending with both first.
TnSQLComParametros PegarSqlCadastroPreliminar(int codigoEmpresa, const std::string& cpf,
                                              const fw::TnData& dataAdmSalva, const std::string& matricula,
                                              int codigoFuncContr);
}  // namespace TnSQLeSocialS2190

namespace TneSocialUtil {
// The CPF's preliminary admission went to eSocial on a layout before the
// simplified one (no registration number nor contract in it).
bool PreliminarEnviadoLeiauteAntigo(int codigoEmpresa, const std::string& cpf);
// The kind of a contract type (TIPOCONTR "01" fixed term ... "99"), as a
// number; 0 for a type that does not exist.
int PegarTipoContrTipoContrato(int codigoTipoContr);
// The contract type's own eSocial category when set, else 101 (employee).
int PegarCategeSocialTipoContrato(int codigoTipoContr);
// The eSocial categories the layouts before the simplified one (S-1.0) do
// not have: 310 to 313 (public servants' categories) and 501 (union leader,
// special insured), as the category table of S-1.0 added them.
bool CategoriaSoLeiauteSimplificado(int categESocial);
}  // namespace TneSocialUtil

class TnESocial;

// The S-3000 exclusion of the processed S-2190 transactions of the
// preliminary admission sent under that CPF, registration and contract, one
// per transaction, in the caller's transaction 1; answers how many.
int PrepararExclusaoPreliminarEnviado(TnESocial& esocial, int codigoEmpresa, const std::string& cpf,
                                      const std::string& matricula, int codigoFuncContr);

// The category is one the company's layout lacks: the company is not on the
// simplified layout S-1.0 and the category came with it.
bool NotificaLeiauteAntigo01_00_00(int categESocial, int codigoEmpresa);

}  // namespace bookkeeping
