#include "nRegrasPeriodoCalculo_U.h"

#include <stdexcept>
#include <string>

#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace payroll {

using namespace fw;
using namespace bookkeeping;

namespace {

// A labour-claim complementary (discount type 3 of types 5, 7 and 9) goes
// into a closed competence on purpose: saving it reopens the competence.
bool EhComplementarReclamatoria(int tipo, int tipoDctoCompl) {
  return tipoDctoCompl == kTipoDctoComplReclamatoria &&
         (tipo == kTipoCalcDiferencasSalariais || tipo == kTipoCalcComplementar || tipo == kTipoCalcAgrupador);
}

// A salary-difference draft (5) and a complementary payroll (7) are paid
// outside the sequence of the company's payments: they neither hold a later
// date back nor are held back by one. So is the grouping period (9) of a
// labour claim or collective agreement: it pays what earlier months owed,
// whatever months were paid since.
bool ForaDaSequenciaPagamentos(int tipo, int tipoDctoCompl) {
  return tipo == kTipoCalcDiferencasSalariais || tipo == kTipoCalcComplementar ||
         (tipo == kTipoCalcAgrupador && EhComplementarReclamatoria(tipo, tipoDctoCompl));
}

bool PeriodoCalculadoPagoDepois(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo, TnData data) {
  auto ds = conexao.Abrir(
      "SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P "
      "WHERE P.CODIGOEMPRESA = :E AND P.CODIGOPERCALCULO <> :P AND P.CODIGOTIPOCALC NOT IN (:T5, :T7) "
      "AND P.DATAPGTO > :D AND (P.DATAPGTODIRET IS NULL OR P.DATAPGTODIRET > :D) "
      "AND EXISTS (SELECT 1 FROM FUNCPERCALCULO F "
      "WHERE F.CODIGOEMPRESA = P.CODIGOEMPRESA AND F.CODIGOPERCALCULO = P.CODIGOPERCALCULO)",
      {{"E", codigoEmpresa},
       {"P", codigoPerCalculo},
       {"T5", kTipoCalcDiferencasSalariais},
       {"T7", kTipoCalcComplementar},
       {"D", data}},
      1);
  return !ds->IsEmpty();
}

}  // namespace

int IndApuracaoPeriodo(int codigoTipoCalc) {
  return codigoTipoCalc == kTipoCalc13Integral ? kIndApuracaoAnual : kIndApuracaoMensal;
}

bool PeriodoCalcEhComplementarOuAgrupadorDissidio(int codigoTipoCalc, int tipoDctoCompl) {
  return (codigoTipoCalc == kTipoCalcComplementar && tipoDctoCompl == kTipoDctoComplReclamatoria) ||
         codigoTipoCalc == kTipoCalcAgrupador;
}

bool PodeInserirAlterarExcluirCalcular(TnDMConexao& conexao, int codigoEmpresa, int codigoPerCalculo,
                                       int codigoTipoCalc, int tipoDctoCompl, TnData compet, TnData dataPgtoAnterior,
                                       int seq) {
  if (seq >= 0 && !dataPgtoAnterior.EhZero() && !ForaDaSequenciaPagamentos(codigoTipoCalc, tipoDctoCompl) &&
      PeriodoCalculadoPagoDepois(conexao, codigoEmpresa, codigoPerCalculo, dataPgtoAnterior))
    return false;
  if (compet.EhZero() || EhComplementarReclamatoria(codigoTipoCalc, tipoDctoCompl)) return true;
  return !TneSocialUtil::EhPeriodoFechadoApuracaoeSocial(conexao, codigoEmpresa, compet,
                                                         IndApuracaoPeriodo(codigoTipoCalc));
}

void ImportarDadosEventoVariavelSalvoparaEventoVariavel(TnDMConexao& conexao, bool importar, int codigoEmpresa,
                                                        int codigoPerCalculo, int codigoTipoCalc, TnData compet,
                                                        TnData dataPgto) {
  const TnParametros filtro{{"E", codigoEmpresa}, {"T", codigoTipoCalc}, {"C", compet}, {"D", dataPgto}};
  constexpr std::string_view kFiltro =
      "S.CODIGOEMPRESA = :E AND S.CODIGOTIPOCALC = :T AND S.COMPET = :C AND S.DATAPGTO = :D";
  EmTransacao(conexao, [&] {
    if (!importar) {
      conexao.Executar("DELETE FROM EVENTOVARIAVELSALVO S WHERE " + std::string(kFiltro), filtro);
      return;
    }
    if (conexao.Abrir("SELECT 1 FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
                      {{"E", codigoEmpresa}, {"P", codigoPerCalculo}}, 1)
            ->IsEmpty())
      throw std::runtime_error(MensagemPeriodoSemCadastro(codigoEmpresa, codigoPerCalculo));
    auto salvos = conexao.Abrir("SELECT S.SEQ, S.CODIGOFUNCCONTR FROM EVENTOVARIAVELSALVO S WHERE " +
                                    std::string(kFiltro) + " ORDER BY S.CODIGOFUNCCONTR, S.SEQ",
                                filtro);
    // Row by row: an entry the period already has under the same key stays
    // as typed, and its saved copy stays saved (nothing is lost).
    for (; !salvos->Eof(); salvos->Next()) {
      TnParametros p{{"E", codigoEmpresa}, {"P", codigoPerCalculo}, {"T", codigoTipoCalc}, {"C", compet},
                     {"D", dataPgto},      {"S", salvos->Fields(0).Valor()}, {"F", salvos->Fields(1).Valor()}};
      const std::int64_t movidas = conexao.Executar(
          "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOPERCALCULO, SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, "
          "REFEREVENTO, VALOREVENTO, CODIGOCENTROCUSTO, CODIGOOUTEMP, BUSCARULTVALORCALC, ORIGEMDADO) "
          "SELECT S.CODIGOEMPRESA, CAST(:P AS SMALLINT), S.SEQ, S.CODIGOFUNCCONTR, S.CODIGOEVENTO, "
          "COALESCE(S.REFEREVENTO, 0), COALESCE(S.VALOREVENTO, 0), S.CODIGOCENTROCUSTO, S.CODIGOOUTEMP, '0', "
          "COALESCE(S.ORIGEMDADO, 2) FROM EVENTOVARIAVELSALVO S WHERE " +
              std::string(kFiltro) +
              " AND S.SEQ = :S AND S.CODIGOFUNCCONTR = :F AND NOT EXISTS (SELECT 1 FROM EVENTOVARIAVEL V "
              "WHERE V.CODIGOEMPRESA = S.CODIGOEMPRESA AND V.CODIGOPERCALCULO = :P AND V.SEQ = S.SEQ "
              "AND V.CODIGOFUNCCONTR = S.CODIGOFUNCCONTR)",
          p);
      if (movidas > 0)
        conexao.Executar("DELETE FROM EVENTOVARIAVELSALVO S WHERE " + std::string(kFiltro) +
                             " AND S.SEQ = :S AND S.CODIGOFUNCCONTR = :F",
                         p);
    }
  });
}

std::string MensagemPeriodoSemCadastro(int codigoEmpresa, int codigoPerCalculo) {
  return "Empresa " + std::to_string(codigoEmpresa) + ": período de cálculo " + std::to_string(codigoPerCalculo) +
         " não cadastrado. Eventos variáveis salvos não importados.";
}

}  // namespace payroll
