#include "nCursorPeriodoCalculo_U.h"

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;

namespace {

struct TnPeriodoReferencia {
  int codigo = 0;
  TnData compet, inicial, final;
  int seq = 0;
};

// Forward: later competence, then later end, higher SEQ, higher code.
bool PosteriorA(const TnPeriodoReferencia& a, const TnPeriodoReferencia& b) {
  return std::make_tuple(a.compet, a.final, a.seq, a.codigo) > std::make_tuple(b.compet, b.final, b.seq, b.codigo);
}
// Backward: earlier competence, then earlier start, lower SEQ, lower code.
bool AnteriorA(const TnPeriodoReferencia& a, const TnPeriodoReferencia& b) {
  return std::make_tuple(a.compet, a.inicial, a.seq, a.codigo) < std::make_tuple(b.compet, b.inicial, b.seq, b.codigo);
}

}  // namespace

std::unique_ptr<TnClientDataSet> MontarCursor(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo) {
  auto periodos = conexao.Abrir(
      "SELECT P.CODIGOPERCALCULO, P.CODIGOTIPOCALC, P.COMPET, P.DATAINICIALFOLHA, P.DATAFINALFOLHA, P.SEQ "
      "FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = :EMPRESA AND P.CODIGOPERCALCULO <> :PERIODO",
      {{"EMPRESA", codigoEmpresa}, {"PERIODO", codigoPerCalculo}});
  std::map<int, std::pair<TnPeriodoReferencia, TnPeriodoReferencia>> porTipo;  // (latest, earliest)
  for (periodos->First(); !periodos->Eof(); periodos->Next()) {
    const TnPeriodoReferencia p{InteiroOuZero(periodos->Fields(0)), periodos->Fields(2).ComoData(),
                                periodos->Fields(3).ComoData(), periodos->Fields(4).ComoData(),
                                InteiroOuZero(periodos->Fields(5))};
    const int tipo = InteiroOuZero(periodos->Fields(1));
    auto [it, novo] = porTipo.try_emplace(tipo, p, p);
    if (novo) continue;
    if (PosteriorA(p, it->second.first)) it->second.first = p;
    if (AnteriorA(p, it->second.second)) it->second.second = p;
  }

  auto cursor = std::make_unique<TnClientDataSet>();
  const TnDefTipo inteiro{TnTipoCampo::Integer}, data{TnTipoCampo::Date};
  cursor->AdicionarCampo("CODIGOTIPOCALC", inteiro);
  cursor->AdicionarCampo("DIRECAO", inteiro);
  cursor->AdicionarCampo("COMPET", data);
  cursor->AdicionarCampo("DATAFOLHA", data);
  cursor->AdicionarCampo("CODIGOPERCALCULO", inteiro);
  cursor->CreateDataSet();
  for (const auto& [tipo, referencias] : porTipo) {
    const auto& [ultimo, primeiro] = referencias;
    cursor->AdicionarLinha({TnValor(tipo), TnValor(kDirecaoAnterior), TnValor(primeiro.compet),
                            TnValor(primeiro.inicial), TnValor(primeiro.codigo)});
    cursor->AdicionarLinha({TnValor(tipo), TnValor(kDirecaoPosterior), TnValor(ultimo.compet),
                            TnValor(ultimo.final), TnValor(ultimo.codigo)});
  }
  cursor->First();
  return cursor;
}

}  // namespace payroll
