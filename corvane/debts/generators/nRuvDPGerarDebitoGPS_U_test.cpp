#include "nRuvDPGerarDebitoGPS_U.h"

#include <gtest/gtest.h>

#include <string>

#include "nRuvDPGerarDebitoGPSFunc_U.h"
#include "nRuvDPGerarDebitoGPSTerc_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/payroll/debts/nChaveOrigemGPS_U.h"

namespace corvane {
namespace nRuvDPGerarDebitoGPS_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

// The base staged through a generator whose undue credit is given.
class TnGeradorGPSTeste : public TnRuvDPGerarDebitoGPS {
 public:
  std::string GetChaveOrigemCtr() const override { return PegarChaveOrigemGPS(kOrigemGPSFuncionario); }
  TnDecimal PegarValorIndevido(int, int, int, int, int, int, TnData) override { return indevido; }
  TnDecimal indevido;
};

std::string Texto(const TnField& f) {
  if (f.EhNulo()) return "";
  if (f.DataType() == TnTipoCampo::Date) return f.ComoData().ParaTextoBR();
  if (f.DataType() == TnTipoCampo::FMTBCD) return f.ComoDecimal().Arredondar(2).ParaTexto();
  return f.ComoString();
}

std::string Dump(TnClientDataSet& ds, std::initializer_list<const char*> campos) {
  std::string r;
  for (int linha = 1; linha <= ds.RecordCount(); ++linha) {
    ds.SetRecNo(linha);
    std::string l;
    for (const char* c : campos) l += (l.empty() ? "" : ",") + Texto(ds.FieldByName(c));
    r += l + ";";
  }
  return r;
}

class RuvDPGerarDebitoGPSTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOGPS", "CREDITOINDEVGPS", "INSSCOMPDET", "INSSCOMP"});
  }
  TnGeradorGPSTeste& Gerador(const char* inicio, const std::string& tipos = "") {
    gerador_ = std::make_unique<TnGeradorGPSTeste>();
    gerador_->DataModuleCreate();
    gerador_->SetControlValues(kParamCodigoEmpresa, "1");
    gerador_->SetControlValues(kParamDataInicial, inicio);
    gerador_->SetControlValues(kParamDataFinal, Data(inicio).FimDoMes().ParaTextoBR());
    gerador_->AntesGeracao();
    gerador_->SetTipoGPS(tipos);
    return *gerador_;
  }
  static TnDadosDebitoGPS Debito(int tipo, int imposto, const char* inicio, const char* real) {
    TnDadosDebitoGPS d;
    d.codigoEmpresa = 1;
    d.codigoEstab = 1;
    d.codigoFuncContr = tipo >= 5 && tipo <= 6 ? 1 : 0;
    d.tipoGPS = tipo;
    d.codigoImposto = imposto;
    d.variacaoImposto = 1;
    d.dataInicial = Data(inicio);
    d.dataFinal = Data(inicio).FimDoMes();
    d.valorReal = Dec(real);
    return d;
  }
  std::unique_ptr<TnGeradorGPSTeste> gerador_;
};

TEST_P(RuvDPGerarDebitoGPSTeste, EstagiaDebitoCreditoOuCompensacao) {
  struct Caso {
    const char* nome;
    int tipo, imposto;
    const char* inicio;
    const char *real, *pago, *indevido, *registrado;  // registrado: credit already in CREDITOINDEVGPS
    bool compensacaoExistente;
    const char* debitos;  // TIPOGPS, VALORREAL, VALORINDEVIDO, VALORDEBITO, FORMADEBITO, DATAVENCIMENTO
    const char* creditos;
    const char* compensacoes;
  };
  const Caso casos[] = {
      {"trabalhador com líquido 0", 5, 1007, "01/03/2025", "0", "0", "0", "0", false, "", "", ""},
      {"empresa com 0 é estagiado", 1, 1007, "01/03/2025", "0", "0", "0", "0", false,
       "1,0.00,0.00,0.00,1,15/04/2025;", "", ""},
      {"pago de antemão", 5, 1007, "01/03/2025", "100.00", "100.00", "0", "0", false, "", "", ""},
      {"abaixo do mínimo", 5, 1007, "01/03/2025", "9.99", "0", "0", "0", false, "5,9.99,0.00,9.99,1,15/04/2025;", "",
       ""},
      {"trimestral em fevereiro", 5, 1104, "01/02/2025", "100.00", "0", "0", "0", false,
       "5,100.00,0.00,100.00,1,17/03/2025;", "", ""},
      {"trimestral em março", 5, 1104, "01/03/2025", "100.00", "0", "0", "0", false,
       "5,100.00,0.00,100.00,0,15/04/2025;", "", ""},
      {"crédito do mês anterior", 5, 1007, "01/03/2025", "100.00", "0", "30.00", "0", false,
       "5,100.00,30.00,70.00,0,15/04/2025;", "", ""},
      {"pago a maior", 5, 1007, "01/03/2025", "100.00", "150.00", "0", "0", false, "", "1,1,01/03/2025,50.00;", ""},
      {"pago a maior, parte registrada", 5, 1007, "01/03/2025", "100.00", "150.00", "0", "20.00", false, "",
       "1,1,01/03/2025,30.00;", ""},
      {"pago a maior, todo registrado", 5, 1007, "01/03/2025", "100.00", "150.00", "0", "50.00", false, "", "", ""},
      {"empresa paga a maior", 1, 1007, "01/03/2025", "100.00", "150.00", "0", "0", false, "", "",
       "1,1,01/03/2025,50.00,Valor pago a maior 01/03/2025,100.00,2,0,1|1|01/03/2025|1;"},
      {"empresa paga a maior, já compensada", 1, 1007, "01/03/2025", "100.00", "150.00", "0", "0", true, "", "",
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Esvaziar({"CREDITOINDEVGPS", "INSSCOMP"});
    if (!Dec(c.registrado).EhZero())
      Semear("CREDITOINDEVGPS", {{"CHAVECREDINDEVGPS", 1}, {"CODIGOEMPRESA", 1}, {"CODIGOESTAB", 1},
                                 {"CODIGOFUNCCONTR", 1}, {"DATALCTOCTR", Data(c.inicio)},
                                 {"DATAFINAL", Data(c.inicio).FimDoMes()}, {"CODIGOIMPOSTO", c.imposto},
                                 {"VARIACAOIMPOSTO", 1}, {"VALORCREDITO", Dec(c.registrado)},
                                 {"CHAVEORIGEM", std::string("RUV-GPS(FUNC)")}});
    if (c.compensacaoExistente)
      Semear("INSSCOMP", {{"CODIGOEMPRESA", 1}, {"CODIGOINSSCOMP", 1}, {"TIPOORIGEMCOMP", 1}, {"CODIGOESTAB", 1},
                          {"COMPET", Data(c.inicio)}, {"COMPETCORRECAO", Data(c.inicio)},
                          {"COMPETINISEFIP", Data(c.inicio)}, {"COMPETFINSEFIP", Data(c.inicio)},
                          {"VALORORIG", Dec("10.00")}, {"PERCCOMPENS", Dec("100.00")}, {"FORMACORRECAO", 2},
                          {"COMPENSREALIZ", std::string("0")}, {"ORIGEMDADO", 1}});
    TnGeradorGPSTeste& g = Gerador(c.inicio);
    g.indevido = Dec(c.indevido);
    g.PagoDebito().total = Dec(c.pago);
    g.InserirDebito(Debito(c.tipo, c.imposto, c.inicio, c.real));
    EXPECT_EQ(Dump(g.cdsDebito(), {"TIPOGPS", "VALORREAL", "VALORINDEVIDO", "VALORDEBITO", "FORMADEBITO",
                                   "DATAVENCIMENTO"}),
              c.debitos);
    EXPECT_EQ(Dump(g.cdsCreditoIndev(), {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATALCTOCTR", "VALORCREDITO"}),
              c.creditos);
    EXPECT_EQ(Dump(g.cdsCompensacao(), {"CodigoEmpresa", "CodigoEstab", "Compet", "ValorOrig", "OBS", "PercCompens",
                                        "FormaCorrecao", "CompensRealiz", "ChaveOrigem"}),
              c.compensacoes);
  }
}

TEST_P(RuvDPGerarDebitoGPSTeste, ComplementarMantemOVencimentoDado) {
  TnGeradorGPSTeste& g = Gerador("01/03/2025", "9");
  g.SetDataVencimentoCompl(Data("20/04/2025"));  // a Sunday: kept as given
  g.InserirDebito(Debito(1, 1007, "01/03/2025", "100.00"));
  EXPECT_EQ(Dump(g.cdsDebito(), {"DATAVENCIMENTO"}), "20/04/2025;");
}

TEST_P(RuvDPGerarDebitoGPSTeste, ImpostoSemPeriodoDeApuracaoEhRecusado) {
  Conexao().Executar("DELETE FROM IMPOSTO WHERE CODIGOIMPOSTO = 9999");
  Semear("IMPOSTO", {{"CODIGOIMPOSTO", 9999}, {"VARIACAOIMPOSTO", 1}, {"DEDUCAOCARNE", std::string("0")},
                     {"DIAVENCIMENTO", 15}, {"ANTECIPAVENCIMENTO", std::string("0")}});
  TnGeradorGPSTeste& g = Gerador("01/03/2025");
  EXPECT_EQ(Erro([&] { g.InserirDebito(Debito(5, 9999, "01/03/2025", "100.00")); }),
            "Período de Apuração ou Imposto não configurado. Imposto: 9999 - Variação: 1");
  EXPECT_EQ(g.cdsDebito().RecordCount(), 0);
}

TEST_P(RuvDPGerarDebitoGPSTeste, VencimentoNoDia15OuNoDiaUtilSeguinte) {
  const struct {
    const char *inicio, *vencimento;
  } casos[] = {{"01/03/2025", "15/04/2025;"}, {"01/02/2025", "17/03/2025;"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicio);
    TnGeradorGPSTeste& g = Gerador(c.inicio);
    g.InserirDebito(Debito(5, 1007, c.inicio, "100.00"));
    EXPECT_EQ(Dump(g.cdsDebito(), {"DATAVENCIMENTO"}), c.vencimento);
  }
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPGerarDebitoGPSTeste);

// The figures of the law (hand-computed).
TEST(ContribuicaoGPS, TrabalhadorPorCodigoDataETipoDeContrato) {
  struct Caso {
    const char* nome;
    int imposto;
    const char *inicio, *tipo, *salCarne, *valorSal, *baseEmp, *valorINSS, *perc;
    bool deduz;
    const char *aliquota, *salContrib, *contrib, *deducao, *real;
  };
  const Caso casos[] = {
      {"20% com a dedução de 45%", 1120, "01/03/2025", "04", "2000.00", "3000.00", "0", "0", "0", true, "20",
       "2000.00", "400.00", "180.00", "220.00"},
      {"sem dedução", 1007, "01/03/2025", "04", "2000.00", "3000.00", "0", "0", "0", false, "20", "2000.00",
       "400.00", "0.00", "400.00"},
      {"dedução limitada pela remuneração", 1120, "01/03/2025", "04", "2000.00", "1000.00", "0", "0", "0", true,
       "20", "2000.00", "400.00", "90.00", "310.00"},
      {"1910 em 21/09/2011", 1910, "21/09/2011", "04", "1000.00", "1000.00", "0", "0", "0", false, "20", "1000.00",
       "200.00", "0.00", "200.00"},
      {"1910 em 01/10/2011", 1910, "01/10/2011", "04", "1000.00", "1000.00", "0", "0", "0", false, "15", "1000.00",
       "150.00", "0.00", "150.00"},
      {"1295 em 30/04/2011", 1295, "30/04/2011", "04", "1000.00", "1000.00", "0", "0", "0", false, "9", "1000.00",
       "90.00", "0.00", "90.00"},
      {"1295 em 01/05/2011", 1295, "01/05/2011", "04", "1000.00", "1000.00", "0", "0", "0", false, "15", "1000.00",
       "150.00", "0.00", "150.00"},
      {"2002 fora de 06, 09, 99", 1007, "01/06/2002", "04", "1000.00", "1000.00", "0", "0", "0", false, "0", "0.00",
       "0.00", "0.00", "0.00"},
      {"doméstico: base da empresa e o INSS", 1007, "01/03/2025", "06", "1000.00", "1500.00", "1500.00", "112.50",
       "12", false, "20", "1500.00", "292.50", "0.00", "292.50"},
      {"côngrua: percentual da tabela GPS", 1007, "01/03/2025", "99", "1000.00", "1000.00", "0", "0", "20", false,
       "20", "1000.00", "200.00", "0.00", "200.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TnContribuicaoGPS r =
        CalcularContribuicaoFunc(c.imposto, Data(c.inicio), c.tipo, Dec(c.salCarne), Dec(c.valorSal), Dec(c.baseEmp),
                                 Dec(c.valorINSS), Dec(c.perc), c.deduz);
    EXPECT_EQ(r.aliquota, Dec(c.aliquota));
    EXPECT_EQ(r.salContrib, Dec(c.salContrib));
    EXPECT_EQ(r.contrib, Dec(c.contrib));
    EXPECT_EQ(r.deducao, Dec(c.deducao));
    EXPECT_EQ(r.real, Dec(c.real));
  }
}

TEST(ContribuicaoGPS, TerceiroSobreOBrutoOuOSalarioCarne) {
  struct Caso {
    const char* nome;
    int imposto;
    const char* bruto;
    int formaCarne;
    const char* salCarne;
    bool deduz;
    const char *remuneracao, *salContrib, *contrib, *deducao;
  };
  const Caso casos[] = {
      {"frete de 1.000,00", 1007, "1000.00", 1, "0", false, "200.00", "200.00", "40.00", "0.00"},
      {"salário carnê", 1007, "1000.00", 2, "1500.00", false, "200.00", "1500.00", "300.00", "0.00"},
      {"1686 a 9%", 1686, "1000.00", 2, "1000.00", false, "200.00", "1000.00", "90.00", "0.00"},
      {"com dedução", 1120, "1000.00", 1, "0", true, "200.00", "200.00", "40.00", "18.00"},
      {"sem serviços", 1007, "0", 1, "0", false, "0.00", "0.00", "0.00", "0.00"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    const TnContribuicaoGPS r =
        CalcularContribuicaoTerc(c.imposto, Dec(c.bruto), c.formaCarne, Dec(c.salCarne), c.deduz);
    EXPECT_EQ(r.remuneracao, Dec(c.remuneracao));
    EXPECT_EQ(r.salContrib, Dec(c.salContrib));
    EXPECT_EQ(r.contrib, Dec(c.contrib));
    EXPECT_EQ(r.deducao, Dec(c.deducao));
  }
}

TEST(CortarCaracteres, ContaCaracteresNaoBytes) {
  EXPECT_EQ(CortarCaracteres("março", 4), "març");
  EXPECT_EQ(CortarCaracteres("março", 3), "mar");
  EXPECT_EQ(CortarCaracteres("ab", 50), "ab");
}

TEST(ChaveOrigemGPS, ComecaPorRUV) {
  EXPECT_EQ(PegarChaveOrigemGPS(kOrigemGPSFuncionario), "RUV-GPS(FUNC)");
  EXPECT_EQ(PegarChaveOrigemGPS(kOrigemGPSTerceiro), "RUV-GPS(TERC)");
  EXPECT_EQ(PegarChaveOrigemGPS(kOrigemGPSEmpresa), "RUV-GPS(EMP)");
  EXPECT_THROW(PegarChaveOrigemGPS(0), std::invalid_argument);
  EXPECT_THROW(PegarChaveOrigemGPS(4), std::invalid_argument);
}

}  // namespace
}  // namespace nRuvDPGerarDebitoGPS_U_test
}  // namespace corvane
