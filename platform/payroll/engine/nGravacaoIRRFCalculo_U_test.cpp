#include "nGravacaoIRRFCalculo_U.h"

#include <gtest/gtest.h>

namespace payroll {
namespace nGravacaoIRRFCalculo_U_test {

using fw::TnDecimal;

namespace {

TnDecimal D(const char* texto) { return TnDecimal::DeTexto(texto); }

TnItemCalculado Item(int codigo, const char* valor, int tipo) {
  TnItemCalculado i;
  i.codigo = codigo;
  i.valor = D(valor);
  i.tipoEvento = tipo;
  return i;
}

std::string Texto(const std::vector<TnDetalheIRRF>& linhas) {
  std::string r;
  for (const auto& l : linhas) r += l.cpf + "," + std::to_string(l.incidencia) + "," + l.valor.Arredondar(2).ParaTexto() + ";";
  return r;
}

// Salary 5.000, an absence 100 and a bonus exempt: income 4.900; INSS 500;
// alimony 700 split over two beneficiaries (one without CPF is left out);
// private pension 150; IRRF 300 and the net are not details.
TEST(DetalhesIRRF, PorIncidenciaBeneficiarioEDependente) {
  TnDadosContrato d;
  d.cpf = "123.456.789-09";
  d.cpfsDependentesIRRF = {"602.214.076-50"};
  TnResultadoContrato r;
  r.itens = {Item(1, "5000.00", tpProvento), Item(60, "100.00", tpDesconto), Item(70, "500.00", tpDesconto),
             Item(71, "300.00", tpDesconto), Item(80, "700.00", tpDesconto), Item(90, "150.00", tpDesconto),
             Item(20, "65.00", tpProvento), Item(5020, "3250.00", tpOutros)};
  r.pensoes = {{1, D("4400.00"), D("500.00")}, {2, D("4400.00"), D("200.00")}};
  r.impostos.deducaoDependenteIRRF = D("189.59");
  const std::map<int, int> incidencias{{1, 11}, {60, 11}, {70, 41}, {71, 31}, {80, 51}, {90, 46}, {20, 0}, {5020, 9}};
  const std::map<int, std::string> beneficiarios{{1, "315.926.535-88"}};
  EXPECT_EQ(Texto(DetalhesIRRF(d, r, incidencias, beneficiarios, false)),
            "123.456.789-09,11,4900.00;123.456.789-09,41,500.00;123.456.789-09,46,150.00;"
            "315.926.535-88,51,500.00;602.214.076-50,11,189.59;");
  // The 13th salary's dependants go under its income; under the simplified
  // discount none.
  EXPECT_NE(Texto(DetalhesIRRF(d, r, incidencias, beneficiarios, true)).find("602.214.076-50,12,189.59;"),
            std::string::npos);
  r.impostos.deducaoDependenteIRRF = TnDecimal();
  EXPECT_EQ(Texto(DetalhesIRRF(d, r, incidencias, beneficiarios, false)).find("602.214.076-50"), std::string::npos);
}

// An alimony item without alimonies calculated stays the worker's; a
// worker without CPF has no rows.
TEST(DetalhesIRRF, SemPensaoCalculadaESemCPF) {
  TnDadosContrato d;
  d.cpf = "123.456.789-09";
  TnResultadoContrato r;
  r.itens = {Item(80, "700.00", tpDesconto)};
  const std::map<int, int> incidencias{{80, 51}};
  EXPECT_EQ(Texto(DetalhesIRRF(d, r, incidencias, {}, false)), "123.456.789-09,51,700.00;");
  d.cpf.clear();
  EXPECT_TRUE(DetalhesIRRF(d, r, incidencias, {}, false).empty());
}

// The vacation keeps the withheld tax among its details; a termination
// counts its dependants in the month's income and in the 13th salary's, and
// an alimony calculated for one beneficiary goes under the beneficiary's CPF.
TEST(DetalhesIRRF, OrigemDeOutroRecibo) {
  const std::vector<TnItemCalculado> itens{Item(1, "2000.00", tpProvento), Item(30, "1500.00", tpProvento),
                                           Item(71, "80.00", tpDesconto), Item(75, "300.00", tpDesconto)};
  const std::vector<TnPensaoCalculada> pensoes{{4, D("0"), D("300.00")}};
  const std::vector<std::string> dependentes{"602.214.076-50"};
  const std::map<int, int> incidencias{{1, 11}, {30, 12}, {71, 31}, {75, 51}};
  TnOrigemDetalhesIRRF origem;
  origem.cpf = "123.456.789-09";
  origem.itens = &itens;
  origem.pensoes = &pensoes;
  origem.cpfsDependentes = &dependentes;
  origem.deducoesDependente = {{kIncidenciaIRRFMensal, D("189.59")}, {kIncidenciaIRRF13, D("189.59")}};
  const std::map<int, std::string> beneficiarios{{4, "315.926.535-88"}};
  EXPECT_EQ(Texto(DetalhesIRRF(origem, incidencias, beneficiarios)),
            "123.456.789-09,11,2000.00;123.456.789-09,12,1500.00;315.926.535-88,51,300.00;"
            "602.214.076-50,11,189.59;602.214.076-50,12,189.59;");
  origem.comRetencao = true;
  origem.pensoes = nullptr;  // no beneficiary: the alimony stays the worker's
  origem.deducoesDependente = {{kIncidenciaIRRFFerias, D("0.00")}};
  EXPECT_EQ(Texto(DetalhesIRRF(origem, incidencias, beneficiarios)),
            "123.456.789-09,11,2000.00;123.456.789-09,12,1500.00;123.456.789-09,31,80.00;"
            "123.456.789-09,51,300.00;");
}

}  // namespace

}  // namespace nGravacaoIRRFCalculo_U_test
}  // namespace payroll
