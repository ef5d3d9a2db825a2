#include "nRegrasFerias_U.h"

#include <algorithm>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "nValoresFolha_U.h"

namespace fw::folha {

namespace {

TnDMConexao& Con() { return TnContextoHost::Atual().Conexao(); }

// Days of a year in twelfths, when the type counts the period by day.
const TnDecimal& DiasPorAvo() {
  static const TnDecimal dias = TnDecimal::DeTexto("30.41666667");
  return dias;
}

}  // namespace

TnRegraAvos PegarRegraAvos(int empresa, int contrato, TnData data) {
  TnRegraAvos regra;
  auto tipo = Con().Abrir(
      "SELECT T.PROPORCCALCULOFERIASDIA FROM FUNCCONTRATO F JOIN TIPOCONTRATO T "
      "ON T.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR WHERE F.CODIGOEMPRESA = :E AND F.CODIGOFUNCCONTR = :C",
      {{"E", empresa}, {"C", contrato}});
  // The agreement in force of the union the worker belongs to at the date.
  auto convencao = Con().Abrir(
      "SELECT C.CONTRPERAQUIS, C.DIASAVOFERIAS FROM FUNCSINDICATO S JOIN SINDCONVENCAO C "
      "ON C.CODIGOSIND = S.CODIGOSIND WHERE S.CODIGOEMPRESA = :E AND S.CODIGOFUNCCONTR = :C "
      "AND S.DATAINICIAL = (SELECT MAX(X.DATAINICIAL) FROM FUNCSINDICATO X WHERE X.CODIGOEMPRESA = :E "
      "AND X.CODIGOFUNCCONTR = :C AND X.DATAINICIAL <= :D) "
      "AND C.DATAINICIAL = (SELECT MAX(Y.DATAINICIAL) FROM SINDCONVENCAO Y WHERE Y.CODIGOSIND = S.CODIGOSIND "
      "AND Y.DATAINICIAL <= :D)",
      {{"E", empresa}, {"C", contrato}, {"D", data}});
  if (tipo->IsEmpty() || convencao->IsEmpty()) return regra;
  regra.contrPerAquis = convencao->Valor(0).EhNulo() ? 1 : convencao->Valor(0).ComoInteger();
  regra.diasAvoFerias = convencao->Valor(1).EhNulo() ? 15 : convencao->Valor(1).ComoInteger();
  regra.proporcionalDia = !tipo->Valor(0).EhNulo() && tipo->Valor(0).ComoString() == "1";
  return regra;
}

TnDiasPeriodoAquis CalcularDiasPeriodoAquisAberto(int empresa, int contrato, TnData inicio, TnData fim,
                                                  TnDecimal diasPagos, TnDecimal abonoPago, bool ateHoje) {
  TnDiasPeriodoAquis r;
  r.diasDireito = TnDecimal::DeUnidades(0, 2);
  TnData ate = ateHoje ? std::min(fim, TnData::Hoje()) : fim;
  if (!inicio.EhZero() && !ate.EhZero() && ate >= inicio) {
    r.afastamento = DiasAfastamento(empresa, contrato, inicio, ate);
    const TnRegraAvos regra = PegarRegraAvos(empresa, contrato, ate);
    r.avos = CalcularAvosFerias(inicio, ate, regra.contrPerAquis, regra.diasAvoFerias, empresa, contrato,
                                regra.proporcionalDia, 0, r.afastamento.servicoMilitar, true, 0);
    const TnDecimal avos =
        regra.proporcionalDia ? TnDecimal(r.avos).Dividir(DiasPorAvo(), kEscalaCalculo) : TnDecimal(r.avos);
    const TnDireitoFerias direito = DiasDirFerias(empresa, contrato, r.afastamento.faltas, inicio);
    r.diasDireito = PegarDiasDireitoFerias(direito.diasDireito, direito.base, avos, direito.diasPorAvo);
  }
  r.diasSaldo = ArredondarCentavos(r.diasDireito - diasPagos - abonoPago);
  return r;
}

}  // namespace fw::folha
