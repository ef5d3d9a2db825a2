#include "nFuncoesSST_U.h"

#include <string>

#include "platform/bookkeeping/nExamesMedicosESocial_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {
int InteiroOuZeroSST(const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); }
bool ConselhoDoRegistroAmbiental(int tipo) {
  return tipo == kConselhoCRM || tipo == kConselhoCREA || tipo == kConselhoOutro;
}
}  // namespace

int TipoConselhoDaSigla(std::string_view sigla) {
  const std::string s = EmMaiusculas(ApararEspacos(sigla));
  if (s == "CRM") return kConselhoCRM;
  if (s == "CRO") return kConselhoCRO;
  if (s == "RMS") return kConselhoRMS;
  if (s == "CREA") return kConselhoCREA;
  return kConselhoOutro;
}

int TipoConselhoProfissional(TnDMConexao& conexao, int codigoConselho) {
  if (codigoConselho < 1) return kSemConselho;
  auto ds = conexao.Abrir("SELECT SIGLACONSELHO FROM CONSELHOPROFIS WHERE CODIGOCONSELHO = :C",
                          {{"C", codigoConselho}}, 1);
  if (ds->IsEmpty()) return kSemConselho;
  return TipoConselhoDaSigla(ds->FieldByName("SIGLACONSELHO").ComoString());
}

int TipoConselhoDoContrato(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr) {
  const TnValor conselho =
      PegarValorCampo(conexao, "FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = C.CODIGOFUNCPESSOA",
                      "P.CODIGOCONSELHO", "C.CODIGOEMPRESA = :E AND C.CODIGOFUNCCONTR = :C",
                      {{"E", codigoEmpresa}, {"C", codigoFuncContr}});
  return TipoConselhoProfissional(conexao, InteiroOuZeroSST(conselho));
}

int TipoConselhoDoTerceiro(TnDMConexao& conexao, int codigoTerc) {
  const TnValor conselho =
      PegarValorCampo(conexao, "TERCEIRO", "CODIGOCONSELHO", "CODIGOTERC = :T", {{"T", codigoTerc}});
  return TipoConselhoProfissional(conexao, InteiroOuZeroSST(conselho));
}

bool EhCPFValidoResponsavel(TnDMConexao& conexao, int codigoTerc) {
  const TnValor cpf = PegarValorCampo(conexao, "TERCEIRO", "CPFTERC", "CODIGOTERC = :T", {{"T", codigoTerc}});
  return !cpf.EhNulo() && ValidarCPF(cpf.ComoString());
}

bool ValidarTipoConselhoFuncionario(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr) {
  return ConselhoDoRegistroAmbiental(TipoConselhoDoContrato(conexao, codigoEmpresa, codigoFuncContr));
}

bool ValidarTipoConselhoTerceiro(TnDMConexao& conexao, int codigoTerc) {
  return ConselhoDoRegistroAmbiental(TipoConselhoDoTerceiro(conexao, codigoTerc));
}

int PreencherOrdemExame(TnDMConexao& conexao, int codigoEmpresa, int codigoFuncContr, TnData data, int procedimento,
                        int ordemAtual) {
  using bookkeeping::TnProcedimentosDiagnosticos;
  using bookkeeping::TnProcedimentosDiagnosticosEnum;
  if (procedimento != TnProcedimentosDiagnosticosEnum::EnumToValue(TnProcedimentosDiagnosticos::pdAudiometriaTonal))
    return ordemAtual;
  auto anterior = conexao.Abrir(
      "SELECT 1 FROM FUNCEXAMEMEDCOMPLEM WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
      "CODIGOPROCEDIMENTOSDIAG = :P AND DATAREALIZACAOEXAME < :D",
      {{"E", codigoEmpresa}, {"C", codigoFuncContr}, {"P", procedimento}, {"D", data}}, 1);
  return anterior->IsEmpty() ? kOrdemExameInicial : kOrdemExameSequencial;
}

}  // namespace payroll
