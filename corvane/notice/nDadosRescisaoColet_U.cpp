#include "nDadosRescisaoColet_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kTipoCalcNormal = 1;
constexpr int kTipoCalcAdiantamento = 8;

// The contracts' condition is the interval filter's (integers only), put in
// the statement's text; the values are bound.
std::string SQLCompetCalcNormal(const std::string& condicaoFuncs) {
  return "SELECT PC.COMPET FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = :PCODIGOEMPRESA AND PC.CODIGOTIPOCALC = "
         ":PTIPOCALC AND PC.DATAINICIALFOLHA <= :PDATARESC AND PC.DATAFINALFOLHA >= :PDATARESCFIM AND EXISTS (SELECT 1 FROM "
         "FUNCPERCALCULO FPC WHERE FPC.CODIGOEMPRESA = PC.CODIGOEMPRESA AND FPC.CODIGOPERCALCULO = "
         "PC.CODIGOPERCALCULO" +
         condicaoFuncs + ") ORDER BY PC.COMPET";
}

constexpr const char* kSQLCompetAnterior =
    "SELECT PC.CODIGOTIPOCALC, MAX(PC.COMPET) AS COMPET FROM PERIODOCALCULO PC WHERE PC.CODIGOEMPRESA = "
    ":PCODIGOEMPRESA AND PC.CODIGOTIPOCALC IN (:PTIPONORMAL, :PTIPOADTO) GROUP BY PC.CODIGOTIPOCALC ORDER BY 2 DESC, "
    "1";

}  // namespace

TnDadosRescisaoColet::TnDadosRescisaoColet(int codigoEmpresa, TnData dataResc, std::string funcs)
    : FDataResc(dataResc), FCodigoEmpresa(codigoEmpresa), FFuncs(std::move(funcs)) {}

bool TnDadosRescisaoColet::PossuiCalculoNormal() {
  const std::string funcs(ApararEspacos(FFuncs));
  auto ds = ExecutarSQL(SQLCompetCalcNormal(FilterInterval("FPC.CODIGOFUNCCONTR", funcs, true, kInclusaoInteiro)),
                        {{"PCODIGOEMPRESA", FCodigoEmpresa}, {"PTIPOCALC", kTipoCalcNormal}, {"PDATARESC", FDataResc},
                         {"PDATARESCFIM", FDataResc}});
  if (ds->IsEmpty()) return false;
  ds->First();
  FCompet = ds->FieldByName("COMPET").ComoData();
  return true;
}

bool TnDadosRescisaoColet::PossuiCalculoNormalAnterior() {
  auto ds = ExecutarSQL(kSQLCompetAnterior, {{"PCODIGOEMPRESA", FCodigoEmpresa},
                                             {"PTIPONORMAL", kTipoCalcNormal},
                                             {"PTIPOADTO", kTipoCalcAdiantamento}});
  if (ds->IsEmpty()) return false;
  ds->First();
  FCodigoTipoCalcAnterior = static_cast<std::uint8_t>(ds->FieldByName("CODIGOTIPOCALC").ComoInteger());
  FCompetAnterior = ds->FieldByName("COMPET").ComoData();
  FRecalcularCompetAtual = FCompet == FCompetAnterior;
  return true;
}

std::optional<TnData> CompetenciaFolhaNormalARecalcular(int codigoEmpresa, TnData dataResc, const std::string& funcs) {
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  progresso.MostrarTexto(kProgressoVerificandoCalculoNormal);
  TnDadosRescisaoColet dados(codigoEmpresa, dataResc, funcs);
  if (!dados.PossuiCalculoNormal() || !dados.PossuiCalculoNormalAnterior() ||
      dados.CodigoTipoCalcAnterior() != kTipoCalcNormal || !dados.RecalcularCompetAtual())
    return std::nullopt;
  return dados.CompetAnterior();
}

std::string RecalcularFolhaNormalColetiva(int codigoEmpresa, TnData compet, const std::string& funcs,
                                          const std::function<void()>& aoIniciar) {
  TnFraProgresso progresso;
  progresso.MostrarSimples();
  struct TnAtualizarFichaFin {
    int empresa;
    ~TnAtualizarFichaFin() {
      for (const char* classe : {"TnRuvDMCalculoEvento", "TnRuvDMCalculoRateio"}) try {
          AtualizarDM(classe, "_FichaFin", empresa);
        } catch (...) {
        }
    }
  } atualizar{codigoEmpresa};
  auto calculo =
      payroll::TCalculoFolha::MontarCalculoNormal(codigoEmpresa, 0, payroll::TnTipoCalculoFolha::tcMensal, compet);
  calculo->IndicadorD = false;
  calculo->Contratos = funcs;
  calculo->Descricao = kDescricaoCalculoNormalColet;
  if (aoIniciar) aoIniciar();
  progresso.MostrarTexto(kProgressoCalculoNormalColet);
  calculo->ExecutarCalculo(TnContextoHost::Atual().Conexao(), payroll::TnIntegrando::inMensalAntesRescisao);
  // The engine's timing and warnings, as one text.
  std::string texto = calculo->MensagemTempo();
  if (const std::string avisos = calculo->Avisos().ObterMensagensEmString(); !avisos.empty())
    texto += (texto.empty() ? "" : "\r\n") + avisos;
  return texto.empty() ? std::string(kDescricaoCalculoNormalColet) : texto;
}

}  // namespace corvane
