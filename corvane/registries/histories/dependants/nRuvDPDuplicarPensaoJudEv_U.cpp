#include "nRuvDPDuplicarPensaoJudEv_U.h"

#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

constexpr TnFatosClasse kFatosDuplicarPensaoJudEv{.categoria = menu::kFuncionariosCadastros,
                                                  .caption = "Duplicar Eventos da Pensão Judicial",
                                                  .ordem = 46,
                                                  .criarMenu = false};

constexpr const char* kTextoCopiar =
    "INSERT INTO PENSAOJUDEV (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, DESCONTAR, SEQ, SINALEVENTO, "
    "CODIGOEVENTO) SELECT :EMPRESA, :CONTRATODESTINO, :BENEFDESTINO, O.DESCONTAR, O.SEQ, O.SINALEVENTO, "
    "O.CODIGOEVENTO FROM PENSAOJUDEV O WHERE O.CODIGOEMPRESA = :EMPRESA AND O.CODIGOFUNCCONTR = :CONTRATOORIGEM AND "
    "O.CODIGOBENEF = :BENEFORIGEM";

TnValor Numero(const std::string& texto) {
  const std::string_view t = ApararEspacos(texto);
  if (t.empty()) return TnValor(0);
  try {
    return TnValor(TnValor(std::string(t)).ComoInteger());
  } catch (const std::exception&) {
    return TnValor(0);
  }
}

bool ExistePensao(const TnValor& empresa, const TnValor& contrato, const TnValor& benef) {
  return PegarTemRegistro("PENSAOJUD", "CODIGOBENEF", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOBENEF = :B",
                          {{"E", empresa}, {"C", contrato}, {"B", benef}});
}

}  // namespace

void TnruvDPDuplicarPensaoJudEv::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem("pCodigoEmpresaDestino", "Empresa", {TnTipoCampo::Integer});
  Params().AddItem("pCodigoFuncContrDestino", "Contrato de destino", {TnTipoCampo::Integer});
  Params().AddItem("pCodigoBenefDestino", "Beneficiado de destino", {TnTipoCampo::Integer});
  Params().AddItem("pCodigoFuncContrOrigem", "Contrato de origem", {TnTipoCampo::Integer});
  Params().AddItem("pCodigoBenefOrigem", "Beneficiado de origem", {TnTipoCampo::Integer});
}

void TnruvDPDuplicarPensaoJudEv::ValidarDado() {
  TnDMPowerParam::ValidarDado();
  const TnValor empresa = Numero(GetControlValues("pCodigoEmpresaDestino"));
  const TnValor contrato = Numero(GetControlValues("pCodigoFuncContrDestino"));
  const TnValor benef = Numero(GetControlValues("pCodigoBenefDestino"));
  const TnValor contratoOrigem = Numero(GetControlValues("pCodigoFuncContrOrigem"));
  const TnValor benefOrigem = Numero(GetControlValues("pCodigoBenefOrigem"));
  if (!ExistePensao(empresa, contrato, benef)) throw std::runtime_error(kMsgPensaoDestinoInexistente);
  if (!ExistePensao(empresa, contratoOrigem, benefOrigem)) throw std::runtime_error(kMsgPensaoOrigemInexistente);
  if (contrato == contratoOrigem && benef == benefOrigem) throw std::runtime_error(kMsgPensaoOrigemIgualDestino);
  if (!PegarTemRegistro("PENSAOJUDEV", "SEQ", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOBENEF = :B",
                        {{"E", empresa}, {"C", contratoOrigem}, {"B", benefOrigem}}))
    throw std::runtime_error(kMsgPensaoOrigemSemEventos);
}

// Inside the run's transaction: a key already taken in the destination
// fails the statement and nothing is copied.
void TnruvDPDuplicarPensaoJudEv::Executar() {
  TnDMPowerParam::Executar();
  ExecutarSQLDireto(kTextoCopiar, {{"EMPRESA", Numero(GetControlValues("pCodigoEmpresaDestino"))},
                                   {"CONTRATODESTINO", Numero(GetControlValues("pCodigoFuncContrDestino"))},
                                   {"BENEFDESTINO", Numero(GetControlValues("pCodigoBenefDestino"))},
                                   {"CONTRATOORIGEM", Numero(GetControlValues("pCodigoFuncContrOrigem"))},
                                   {"BENEFORIGEM", Numero(GetControlValues("pCodigoBenefOrigem"))}});
}

}  // namespace corvane

namespace nRuvDPDuplicarPensaoJudEv_U {
namespace {
const fw::TnUnidadeModulo kUnidade({},
                                   fw::Classe<corvane::TnruvDPDuplicarPensaoJudEv>(corvane::kFatosDuplicarPensaoJudEv));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPDuplicarPensaoJudEv_U
