#include "nRateioRescisao_U.h"

#include <set>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nCargaPeriodo_U.h"
#include "nCargaRescisao_U.h"
#include "platform/payroll/rules/nRegrasComplementar_U.h"
#include "platform/payroll/formulas/nValoresFolha_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace payroll {

using namespace fw;

namespace {

constexpr int kOrigemCalculado = 1;

TnValor CodigoOuNulo(std::int64_t codigo) { return codigo > 0 ? TnValor(codigo) : TnValor(); }
std::int64_t CodigoOuZero(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInt64(); }

}  // namespace

std::vector<TnDecimal> RatearValor(const TnDecimal& total, std::span<const TnParteRateioRescisao> partes) {
  std::vector<TnDecimal> valores;
  TnDecimal resto = ArredondarCentavos(total);
  for (std::size_t k = 0; k < partes.size(); ++k) {
    const TnDecimal parte = k + 1 == partes.size()
                                ? resto
                                : ArredondarCentavos((total * partes[k].percentual).Dividir(TnDecimal(100), kEscalaCalculo));
    valores.push_back(parte);
    resto = resto - parte;
  }
  return valores;
}

std::vector<TnParteRateioRescisao> LerRateioContrato(TnDMConexao& con, int empresa, int contrato, TnData compet) {
  auto ds = con.Abrir(
      "SELECT R.CODIGOOUTEMP, R.CODIGOCENTROCUSTO, R.CODIGOPROFTIPOAULA, R.PERCENTUAL FROM FUNCRATEIO R WHERE "
      "R.CODIGOEMPRESA = :E AND R.CODIGOFUNCCONTR = :C AND " +
          CondicaoVigente({.tabela = "FUNCRATEIOMESTRE",
                           .coluna = "COMPETINICIAL",
                           .linha = "R",
                           .sub = "M",
                           .chaves = ChavesContrato(":E", ":C"),
                           .data = ":F"}) +
          " ORDER BY R.SEQ",
      {{"E", empresa}, {"C", contrato}, {"F", compet.FimDoMes()}});
  std::vector<TnParteRateioRescisao> partes;
  for (ds->First(); !ds->Eof(); ds->Next())
    partes.push_back({CodigoOuZero(ds->Fields(0)), CodigoOuZero(ds->Fields(1)), CodigoOuZero(ds->Fields(2)),
                      DecimalDoCampo(ds->Fields(3))});
  return partes;
}

void GravarRateioRescisao(TnDMConexao& con, const TnRescisaoLida& l) {
  const TnParametros chave{{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}};
  con.Executar(
      "DELETE FROM RESCISAORATEIO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S AND "
      "ORIGEMDADO = :O",
      {{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}, {"O", kOrigemCalculado}});
  if (!EhEmpresaComRateio(l.empresa)) return;
  const std::vector<TnParteRateioRescisao> partes =
      LerRateioContrato(con, l.empresa, l.contrato, l.entrada.dataRescisao);
  if (partes.empty()) return;
  std::set<int> digitados;
  auto ds = con.Abrir(
      "SELECT DISTINCT CODIGOEVENTO FROM RESCISAORATEIO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
      "COMPLEMENTAR = :S",
      chave);
  for (ds->First(); !ds->Eof(); ds->Next()) digitados.insert(ds->Fields(0).ComoInteger());
  auto itens = con.Abrir(
      "SELECT CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOFUNCCONTR = :C AND COMPLEMENTAR = :S AND ORIGEMDADO = :O ORDER BY CODIGOEVENTO",
      {{"E", l.empresa}, {"C", l.contrato}, {"S", l.sequencia}, {"O", kOrigemCalculado}});
  for (itens->First(); !itens->Eof(); itens->Next()) {
    const int evento = itens->Fields(0).ComoInteger();
    if (digitados.count(evento)) continue;
    const std::vector<TnDecimal> bases = RatearValor(DecimalDoCampo(itens->Fields(1), 9), partes);
    const std::vector<TnDecimal> valores = RatearValor(DecimalDoCampo(itens->Fields(3)), partes);
    const TnDecimal referencia = DecimalDoCampo(itens->Fields(2));
    for (std::size_t k = 0; k < partes.size(); ++k)
      con.Executar(
          "INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
          "CODIGOCENTROCUSTO, CODIGOOUTEMP, CODIGOPROFTIPOAULA, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) "
          "VALUES (:E, :C, :S, :EV, :SQ, :CC, :OE, :PT, :B, :R, :V, :O)",
          {{"E", l.empresa},
           {"C", l.contrato},
           {"S", l.sequencia},
           {"EV", evento},
           {"SQ", static_cast<int>(k + 1)},
           {"CC", CodigoOuNulo(partes[k].centroCusto)},
           {"OE", CodigoOuNulo(partes[k].outraEmpresa)},
           {"PT", CodigoOuNulo(partes[k].profTipoAula)},
           {"B", bases[k]},
           {"R", referencia},
           {"V", valores[k]},
           {"O", kOrigemCalculado}});
  }
}

}  // namespace payroll
