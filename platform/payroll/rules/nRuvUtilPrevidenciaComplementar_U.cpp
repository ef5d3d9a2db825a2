#include "nRuvUtilPrevidenciaComplementar_U.h"

#include <cstdio>
#include <stdexcept>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {
constexpr std::string_view kPrefixoPrevidencia = "97.10.";
constexpr int kPrimeiraPrevidencia = 5;
constexpr int kUltimaPrevidencia = 20;
}  // namespace

bool EhEstruturaPrevidenciaComplementar(std::string_view codigoEstrut) {
  if (!codigoEstrut.starts_with(kPrefixoPrevidencia) || codigoEstrut.size() < kPrefixoPrevidencia.size() + 2)
    return false;
  const std::string_view grupo = codigoEstrut.substr(kPrefixoPrevidencia.size(), 2);
  if (grupo[0] < '0' || grupo[0] > '9' || grupo[1] < '0' || grupo[1] > '9') return false;
  if (codigoEstrut.size() > kPrefixoPrevidencia.size() + 2 && codigoEstrut[kPrefixoPrevidencia.size() + 2] != '.')
    return false;
  const int n = (grupo[0] - '0') * 10 + (grupo[1] - '0');
  return n >= kPrimeiraPrevidencia && n <= kUltimaPrevidencia;
}

bool EhEventoPrevidenciaComplementar(TnDMConexao& conexao, int codigoEvento) {
  const TnValor e = PegarValorCampo(conexao, "EVENTO", "CODIGOESTRUT", "CODIGOEVENTO = :E", {{"E", codigoEvento}});
  return !e.EhNulo() && EhEstruturaPrevidenciaComplementar(ApararEspacos(e.ComoString()));
}

bool EhEventoPrevidenciaComplementar(int codigoEvento) {
  return EhEventoPrevidenciaComplementar(TnContextoHost::Atual().Conexao(), codigoEvento);
}

void TnRuvUtilPrevidenciaComplementar::ValidarCadastroEvento() const {
  if (!EhEventoPrevidenciaComplementar(evento_)) return;
  const TnParametros p{{"E", empresa_}, {"C", contrato_}};
  if (!PegarTemRegistro("FUNCPREVPRIVADA", "CODIGOEMPRESA", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", p))
    throw std::runtime_error(kMsgSemPlanoPrevidencia);
  const TnValor inicio =
      PegarValorCampo("FUNCPREVPRIVADADET", "MIN(DATA)", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", p);
  if (inicio.EhNulo() || competInicial_.EhZero() || competInicial_ >= inicio.ComoData().InicioDoMes()) return;
  char texto[256];
  std::snprintf(texto, sizeof texto, kMsgAntesDoPlanoPrevidencia, inicio.ComoData().ParaTextoMesAno().c_str());
  throw std::runtime_error(texto);
}

bool TnRuvUtilPrevidenciaComplementar::ValidarCadastroEventoRotinaInvalida() const {
  return EhEventoPrevidenciaComplementar(evento_);
}

void TnRuvUtilPrevidenciaComplementar::AtualizarDatasEventosFixo(TnDMConexao& conexao) const {
  if (!EhEventoPrevidenciaComplementar(conexao, evento_)) return;
  const TnValor inicio = PegarValorCampo(conexao, "EVENTOFIXO", "COMPETINICIAL",
                                         "CODIGOEMPRESA = :E AND SEQ = :S AND CODIGOFUNCCONTR = :C",
                                         {{"E", empresa_}, {"S", seq_}, {"C", contrato_}});
  if (inicio.EhNulo()) return;
  const TnData fim = inicio.ComoData().InicioDoMes().SomarMeses(-1);
  ExecutarSQLDireto(conexao,
                    "UPDATE EVENTOFIXO SET COMPETFINAL = :F WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
                    "CODIGOEVENTO = :V AND SEQ <> :S AND COMPETINICIAL < :I AND "
                    "(COMPETFINAL IS NULL OR COMPETFINAL >= :I)",
                    {{"F", fim}, {"E", empresa_}, {"C", contrato_}, {"V", evento_}, {"S", seq_},
                     {"I", inicio.ComoData()}});
}

void TnRuvUtilPrevidenciaComplementar::AtualizarDataFinalEventosFixo(TnDMConexao& conexao) const {
  if (competFinal_.EhZero()) return;
  const TnData fim = competFinal_.InicioDoMes();
  auto ds = ExecutarSQL(conexao,
                        "SELECT F.SEQ, F.CODIGOEVENTO FROM EVENTOFIXO F WHERE F.CODIGOEMPRESA = :E AND "
                        "F.CODIGOFUNCCONTR = :C AND (F.COMPETINICIAL IS NULL OR F.COMPETINICIAL <= :F) AND "
                        "(F.COMPETFINAL IS NULL OR F.COMPETFINAL > :F)",
                        {{"E", empresa_}, {"C", contrato_}, {"F", fim}});
  for (; !ds->Eof(); ds->Next()) {
    if (!EhEventoPrevidenciaComplementar(conexao, ds->FieldByName("CODIGOEVENTO").ComoInteger())) continue;
    ExecutarSQLDireto(conexao,
                      "UPDATE EVENTOFIXO SET COMPETFINAL = :F WHERE CODIGOEMPRESA = :E AND SEQ = :S AND "
                      "CODIGOFUNCCONTR = :C",
                      {{"F", fim}, {"E", empresa_}, {"S", ds->FieldByName("SEQ").Valor()}, {"C", contrato_}});
  }
  DestruirSQL(ds);
}

}  // namespace payroll
