#include "nFuncoesFerias_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/expressions/nFuncoesExpressao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "nRegrasFerias_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kTimestampDias = 4, kTimestampAnos = 8;

TnValor DataOuVazio(TnData d) { return d.EhZero() ? TnValor() : TnValor(d); }
int Int(const TnArgumentosExpressao& args, std::size_t i) { return static_cast<int>(ArgInteiro(args, i)); }

// The contract's earliest open period; zero without one.
TnData PeriodoAbertoMaisAntigo(int empresa, int contrato) {
  auto ds = ExecutarSQL(kSQLPeriodoAquis01, {{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", contrato}}, 1);
  return ds->IsEmpty() || ds->Fields(0).EhNulo() ? TnData() : ds->Fields(0).ComoData();
}

TnValor DataNow(const TnArgumentosExpressao&, ITnLinhaExpressao&) { return TnValor(TnData::Hoje()); }

TnValor SalarioContratual(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 2)) return TnValor(TnDecimal::DeUnidades(0, 2));
  return TnValor(payroll::PegarSalarioContratualFuncionario(Int(a, 0), Int(a, 1), ArgData(a, 2)));
}

TnValor ProximaDataEscala(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const TnData inicio = ArgData(a, 2);
  if (inicio.EhZero()) return {};
  const TnData base = inicio.SomarDias(payroll::PegarOpcaoDiaPgtoFerias() == 1 ? -3 : -2);
  return TnValor(payroll::PegarProximaDataPelaEscala(Int(a, 0), Int(a, 1), base, -1));
}

TnValor DataFinalAbono(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  return DataOuVazio(payroll::ControleDatasFeriasUtil().PegarDataFinalAbono(ArgData(a, 0), Int(a, 1), {}));
}

TnValor ConcessaoAbono(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  return TnValor(static_cast<std::int32_t>(payroll::PegarConcessaodoAbono(Int(a, 0))));
}

TnValor DataRetorno(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  return DataOuVazio(
      payroll::PegarDataRetornoFerias(Int(a, 0), Int(a, 1), ArgData(a, 2), ArgData(a, 3), ArgData(a, 4), ArgDecimal(a, 5)));
}

TnValor PremioAssiduidade(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  return TnValor(payroll::PegarPremioAssiduidade(Int(a, 0), Int(a, 1), ArgData(a, 2)));
}

TnValor PeriodoMaisAntigo(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  return DataOuVazio(PeriodoAbertoMaisAntigo(Int(a, 0), Int(a, 1)));
}

// (interval, count, date): days (4) or years (8) added; any other interval
// leaves the date as it is.
TnValor TimestampAdd(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const TnData data = ArgData(a, 2);
  if (data.EhZero()) return DataOuVazio(data);
  if (ArgInteiro(a, 0) == kTimestampDias) return TnValor(data.SomarDias(Int(a, 1)));
  if (ArgInteiro(a, 0) == kTimestampAnos) return TnValor(data.SomarAnos(Int(a, 1)));
  return DataOuVazio(data);
}

TnValor DescontoContribuicaoSindical(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  const TnData inicio = ArgData(a, 0);
  return TnValor(!inicio.EhZero() && inicio.Dia() <= 15 && ArgDecimal(a, 1) > TnDecimal(20));
}

TnValor VerificaPeriodoAquisitivo(const TnArgumentosExpressao& a, ITnLinhaExpressao&) {
  if (!ArgTemValor(a, 0) || !ArgTemValor(a, 1)) return EhCloud() ? TnValor(false) : TnValor(std::int32_t{1});
  const int contrato = Int(a, 1);
  if (contrato == 0) return EhCloud() ? TnValor(false) : TnValor(std::int32_t{1});
  const TnData inicio = PeriodoAbertoMaisAntigo(Int(a, 0), contrato);
  return inicio.EhZero() ? TnValor(std::int32_t{0}) : TnValor(inicio);
}

}  // namespace

void RegistrarFuncoesFerias() {
  TnFieldExpressionFunctions& f = FieldExpressionFunctions();
  f.RegisterFunction("DATENOW", DataNow);
  f.RegisterFunction("PEGARSALARIOCONTRATUAL", SalarioContratual);
  f.RegisterFunction("PEGARPROXIMADATAESCALA", ProximaDataEscala);
  f.RegisterFunction("PEGARDATAFINALABONO", DataFinalAbono);
  f.RegisterFunction("CONCESSAODOABONO", ConcessaoAbono);
  f.RegisterFunction("DATARETORNOFERIAS", DataRetorno);
  f.RegisterFunction("PREMIOASSIDUIDADE", PremioAssiduidade);
  f.RegisterFunction("OLDERPERIODOAQUIS", PeriodoMaisAntigo);
  f.RegisterFunction("FUNCTIMESTAMPADD", TimestampAdd);
  f.RegisterFunction("HABILITARDESCONTCONTRSINDICAL", DescontoContribuicaoSindical);
  f.RegisterFunction("VERIFICAPERIODOAQUISITIVO", VerificaPeriodoAquisitivo);
}

}  // namespace payroll
