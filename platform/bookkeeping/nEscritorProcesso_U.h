#pragma once
// The process table event S-1070 (evtTabProcesso), layout S-1.3, key
// CODIGOPROCESSOJUDADM (with TIPOPROCESSO, NUMEROPROC, DATAINICIALVAL,
// DATAFINALVAL) of ESOCIALDADOSS1070, from the company's process registry:
// PROCESSOJUDADM (number, matter, authorship, court) and its suspensions
// PROCESSOJUDADMINDICSUSP (code, indicator INDSUSP, decision date DECISAO,
// deposit). Registers with TnRegistroEscritoresEvento when the library loads.
// The registry's reader is shared with the EFD-Reinf R-1070.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nControleXMLeSocial_U.h"
#include "nDocumentoXMLEvento_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace bookkeeping {

TnEventoGerado EscreverS1070(const TnPedidoEvento& pedido);

// ---- The process registry, as the process events read it.
inline constexpr int kProcessoAdministrativo = 1;
inline constexpr int kProcessoJudicial = 2;
inline constexpr int kMateriaTributaria = 1;

// The key's process (CODIGOPROCESSOJUDADM); EnGeracaoXML when it is missing.
int ProcessoDaChave(const TnPedidoEvento& pedido);
// The registry row of a process (NUMEROPROC, DESCRICAOJUDADM, MATPROC,
// DATAINICIALVAL, DATAFINALVAL, INDAUTORIA, UFVARA, CODIGOMUNICVARA, IDVARA);
// empty when it is not registered.
std::unique_ptr<fw::TnClientDataSet> LerCadastroProcesso(const TnPedidoEvento& pedido, int processo);
// A key column of the transaction, else the registry's.
fw::TnValor DaChaveOuDoRegistro(const TnPedidoEvento& pedido, const fw::TnClientDataSet& proc, const char* campo);
std::optional<fw::TnData> DataOuNadaProcesso(const fw::TnValor& valor);
// tpProc and nrProc: the key's kind, else by the number's length (20 digits
// judicial, else administrative); a judicial number must carry the
// national check digits.
std::pair<int, std::string> IdentificarProcessoCadastro(const TnPedidoEvento& pedido, const fw::TnClientDataSet& proc);
// dadosProcJud (ufVara, codMunic, idVara) under the parent; EnGeracaoXML
// naming the column that is missing.
void EscreverDadosProcJudCadastro(TnDocumentoXMLEvento::TnNo pai, const TnPedidoEvento& pedido,
                                  const fw::TnClientDataSet& proc);
// The process's suspensions in code order; EnGeracaoXML naming the column
// for one without code, indicator or decision, and for a tax-matter process
// without any.
struct TnSuspensaoProcesso {
  std::string codSusp;    // without leading zeros
  std::string indSusp;    // two digits
  std::string dtDecisao;  // "AAAA-MM-DD"
  bool deposito = false;
};
std::vector<TnSuspensaoProcesso> LerSuspensoesProcesso(const TnPedidoEvento& pedido, int processo, int materia);
// infoSusp (codSusp, indSusp, dtDecisao, indDeposito) under the parent.
void EscreverSuspensaoProcesso(TnDocumentoXMLEvento::TnNo pai, const TnSuspensaoProcesso& suspensao);

}  // namespace bookkeeping
