#include "nRuvTabelaSindDissidioCalculoParcIRRF_U.h"

#include <map>
#include <tuple>
#include <vector>

#include "nCargaPeriodo_U.h"
#include "nGravacaoIRRFCalculo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"

namespace payroll {

using namespace fw;

namespace {

// One instalment of a contract and the part of its items (in arrears or not).
struct TnParteParcela {
  int contrato = 0, dissidio = 0, parcela = 0;
  bool rra = false;
  auto operator<=>(const TnParteParcela&) const = default;
};

struct TnItensParte {
  TnData pagamento;
  std::string cpf;
  std::vector<TnItemCalculado> itens;
};

}  // namespace

void TnRuvTabelaSindDissidioCalculoParcIRRF::GravarTabelaIRRFEsocial() {
  if (CodigoPerCalculoDissidio <= 0) return;
  const std::string contratos = FilterInterval("C.CODIGOFUNCCONTR", Funcs, true, kInclusaoInteiro, conexao_.PegarTipoCon());
  const TnParametros chave{{"E", CodigoEmpresa}, {"P", CodigoPerCalculoDissidio}};
  // The items of the period's instalments, with the competence of the
  // differences period each came from.
  auto ds = conexao_.Abrir(
      "SELECT C.CODIGOFUNCCONTR, C.CODIGOSINDDISSIDIOEMP, C.NUMPARCELA, C.PAGTO, D.CODIGOEVENTO, D.VALOREVENTO, "
      "E.TIPOEVENTO, X.COMPET, PS.CPFFUNC FROM SINDDISSIDIOCALCULOPARC C JOIN SINDDISSIDIOCALCULOPARCDET D ON "
      "D.CODIGOEMPRESA = C.CODIGOEMPRESA AND D.CODIGOPERCALCULODISSIDIO = C.CODIGOPERCALCULODISSIDIO AND "
      "D.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND D.CODIGOSINDDISSIDIOEMP = C.CODIGOSINDDISSIDIOEMP AND D.NUMPARCELA = "
      "C.NUMPARCELA LEFT JOIN PERIODOCALCULO X ON X.CODIGOEMPRESA = D.CODIGOEMPRESA AND X.CODIGOPERCALCULO = "
      "D.CODIGOPERCALCULO LEFT JOIN EVENTO E ON E.CODIGOEVENTO = D.CODIGOEVENTO JOIN FUNCCONTRATO F ON "
      "F.CODIGOEMPRESA = C.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR LEFT JOIN FUNCPESSOA PS ON "
      "PS.CODIGOFUNCPESSOA = F.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = :E AND C.CODIGOPERCALCULODISSIDIO = :P" +
          contratos + " ORDER BY C.CODIGOFUNCCONTR, C.NUMPARCELA, D.SEQ",
      chave);
  std::map<TnParteParcela, TnItensParte> partes;
  std::vector<std::tuple<int, int, int>> parcelas;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnData pagamento = ds->FieldByName("PAGTO").EhNulo() ? TnData() : ds->FieldByName("PAGTO").ComoData();
    const TnField& compet = ds->FieldByName("COMPET");
    TnParteParcela chaveParte{ds->FieldByName("CODIGOFUNCCONTR").ComoInteger(),
                              ds->FieldByName("CODIGOSINDDISSIDIOEMP").ComoInteger(),
                              ds->FieldByName("NUMPARCELA").ComoInteger(),
                              !compet.EhNulo() && !pagamento.EhZero() && compet.ComoData().Ano() < pagamento.Ano()};
    TnItensParte& parte = partes[chaveParte];
    parte.pagamento = pagamento;
    if (!ds->FieldByName("CPFFUNC").EhNulo()) parte.cpf = ds->FieldByName("CPFFUNC").ComoString();
    TnItemCalculado item;
    item.codigo = ds->FieldByName("CODIGOEVENTO").ComoInteger();
    item.valor = DecimalDoCampo(ds->FieldByName("VALOREVENTO"));
    item.tipoEvento = ds->FieldByName("TIPOEVENTO").EhNulo() ? tpOutros : ds->FieldByName("TIPOEVENTO").ComoInteger();
    parte.itens.push_back(item);
  }
  conexao_.Executar("DELETE FROM SINDDISSIDIOCALCULOPARCIRRF WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULODISSIDIO = :P" +
                        FilterInterval("CODIGOFUNCCONTR", Funcs, true, kInclusaoInteiro, conexao_.PegarTipoCon()),
                    chave);
  if (partes.empty()) return;
  TnGravacaoDetalhesIRRF gravacao(conexao_, CodigoEmpresa, partes.begin()->first.contrato, partes.rbegin()->first.contrato);
  for (const auto& [p, parte] : partes) {
    TnOrigemDetalhesIRRF origem;
    origem.contrato = p.contrato;
    origem.cpf = parte.cpf;
    origem.itens = &parte.itens;
    gravacao.Gravar("SINDDISSIDIOCALCULOPARCIRRF",
                    {{"CODIGOEMPRESA", CodigoEmpresa},
                     {"CODIGOPERCALCULODISSIDIO", CodigoPerCalculoDissidio},
                     {"CODIGOFUNCCONTR", p.contrato},
                     {"CODIGOSINDDISSIDIOEMP", p.dissidio},
                     {"NUMPARCELA", p.parcela},
                     {"INDRRA", std::string(p.rra ? "S" : "N")}},
                    parte.pagamento, origem);
  }
}

}  // namespace payroll
