#include "nRuvDPGerarDebitoIRRF_U.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDPGerarDebitoIRRF_U_test {

using namespace fw;
using namespace payroll;
using namespace fw::teste;
using fw::teste::Data;
using fw::teste::Dec;
namespace {

constexpr const char* kOrigemTeste = "RUV-IRRFTESTE";

struct TnGrupo {
  int estab;
  int imposto;
  const char* valor;
};

// The base with the groups a test gives, in March 2025, and the panel
// items the base reads.
class TnGeradorIRRFTeste : public TnRuvDPGerarDebitoIRRF {
 public:
  void CriarParametros() override {
    TnRuvDPGerarDebitoIRRF::CriarParametros();
    Params().AddItem("pCodigoEstab", "Estabelecimento", {TnTipoCampo::Integer}).SetValorPadrao("1");
    Params().AddItem("pFiltroData", "Filtrar", {TnTipoCampo::Integer}).SetValorPadrao("2");
    Params().AddItem("pFormaGeracaoDarf", "Forma", {TnTipoCampo::Integer}).SetValorPadrao("1");
  }
  std::string GetChaveOrigemCtr() const override { return kOrigemTeste; }
  void CarregarDados() override {
    SetValorMinimoRecolhimento(PegarValorMinimoRecolhimento());
    TnClientDataSet& t = cdsTotal();
    for (const TnGrupo& g : grupos) {
      t.Append();
      t.FieldByName("CodigoEmpresa").DefinirValor(1);
      t.FieldByName("CodigoEstab").DefinirValor(g.estab);
      t.FieldByName("CodigoImposto").DefinirValor(g.imposto);
      t.FieldByName("VariacaoImposto").DefinirValor(1);
      t.FieldByName("DataInicial").DefinirValor(Data("01/03/2025"));
      t.FieldByName("DataFinal").DefinirValor(Data("31/03/2025"));
      t.FieldByName("Valor").DefinirValor(Dec(g.valor));
      t.FieldByName("FormaDebito").DefinirValor(std::int16_t{Dec(g.valor) < ValorMinimoRecolhimento()});
      t.Post();
    }
  }
  std::vector<TnGrupo> grupos;
};

std::string Janelas(TnClientDataSet& d) {
  std::string r;
  for (d.First(); !d.Eof(); d.Next())
    r += (r.empty() ? "" : ";") + d.FieldByName("DataPgtoInicial").ComoData().ParaTextoBR() + "," +
         d.FieldByName("DataPgtoFinal").ComoData().ParaTextoBR();
  return r;
}

class RuvDPGerarDebitoIRRFTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"DEBITOFEDERAL", "CREDITOINDEVFEDERAL"});
    Pagamento(9, "10/03/2025");
  }
  // A payroll IRRF payment of the demo company's first contract.
  void Pagamento(int seq, const char* data, const char* compet = "01/03/2025") {
    Semear("IRRFFOLHA", {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 1}, {"ORIGEMIRRF", 1}, {"SEQ", seq},
                         {"CODIGOESTAB", 1}, {"COMPET", Data(compet)}, {"TIPOIRRF", 1}, {"DATAPGTO", Data(data)},
                         {"BASEIRRF", Dec("1000.00")}, {"VALORIRRF", Dec("10.00")}, {"CODIGOIMPOSTO", 561},
                         {"VARIACAOIMPOSTO", 1}, {"ORIGEMDADO", 2}});
  }
  TnGeradorIRRFTeste& Gerador(const char* inicio, const char* fim, const char* filtro = "2", const char* forma = "1") {
    gerador_ = std::make_unique<TnGeradorIRRFTeste>();
    gerador_->DataModuleCreate();
    gerador_->SetControlValues(kParamCodigoEmpresa, "1");
    gerador_->SetControlValues(kParamDataInicial, inicio);
    gerador_->SetControlValues(kParamDataFinal, fim);
    gerador_->SetControlValues("pFiltroData", filtro);
    gerador_->SetControlValues("pFormaGeracaoDarf", forma);
    return *gerador_;
  }
  void Minimo(const char* valor) {
    ExecutarSQLDireto("UPDATE TABELAIRRF SET VALORMINRECOL = :V", TnParametros{{"V", Dec(valor)}});
  }
  void Debito(std::int64_t chave, const char* lancto, const char* valor, int forma, int situacao = 1,
              const std::string& origem = kOrigemTeste, int estab = 1, int imposto = 561, const char* acum = "") {
    std::map<std::string, TnValor> c{{"CODIGOEMPRESA", 1}, {"CHAVEDEBITOFED", chave}, {"CODIGOESTAB", estab},
                                     {"CODIGOIMPOSTO", imposto}, {"VARIACAOIMPOSTO", 1},
                                     {"DATALCTOCTR", Data(lancto)}, {"DATAFINAL", Data(lancto).FimDoMes()},
                                     {"VALORDEBITO", Dec(valor)}, {"FORMADEBITO", forma},
                                     {"SITUACAODEBITO", situacao}, {"CHAVEORIGEM", origem}};
    if (*acum) c["CHAVEACUM"] = std::string(acum);
    Semear("DEBITOFEDERAL", c);
  }
  std::string Debitos() {
    return Linhas("SELECT CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VALORDEBITO, FORMADEBITO, "
                  "COALESCE(CHAVEACUM, '-') FROM DEBITOFEDERAL ORDER BY CHAVEDEBITOFED");
  }
  std::unique_ptr<TnGeradorIRRFTeste> gerador_;
};

TEST(JanelaPagamentoIRRF, DecendiosDeDezembroDe2007EMesesNoRestante) {
  struct Caso {
    const char *pagamento, *inicioPeriodo, *inicio, *fim;
  };
  for (const Caso& c : std::vector<Caso>{{"05/12/2007", "01/12/2007", "01/12/2007", "10/12/2007"},
                                         {"10/12/2007", "01/12/2007", "01/12/2007", "10/12/2007"},
                                         {"11/12/2007", "01/12/2007", "11/12/2007", "20/12/2007"},
                                         {"15/12/2007", "01/12/2007", "11/12/2007", "20/12/2007"},
                                         {"28/12/2007", "01/12/2007", "21/12/2007", "31/12/2007"},
                                         {"15/12/2008", "01/12/2008", "01/12/2008", "31/12/2008"},
                                         {"20/02/2025", "01/03/2025", "01/03/2025", "31/03/2025"},
                                         {"05/03/2025", "01/03/2025", "01/03/2025", "31/03/2025"}}) {
    const TnJanela j = JanelaPagamentoIRRF(Data(c.pagamento), Data(c.inicioPeriodo));
    EXPECT_EQ(j.first.ParaTextoBR() + "-" + j.second.ParaTextoBR(), std::string(c.inicio) + "-" + c.fim)
        << c.pagamento;
  }
}

TEST(JanelaSemana, DeSegundaADomingo) {
  // 03/03/2025 is a Monday, 09/03/2025 a Sunday.
  for (const char* d : {"03/03/2025", "05/03/2025", "09/03/2025"}) {
    const TnJanela j = JanelaSemana(Data(d));
    EXPECT_EQ(j.first.ParaTextoBR() + "-" + j.second.ParaTextoBR(), "03/03/2025-09/03/2025") << d;
  }
}

TEST_P(RuvDPGerarDebitoIRRFTeste, JanelasDosPagamentosDoPeriodo) {
  Pagamento(10, "05/12/2007", "01/11/2007");
  Pagamento(11, "15/12/2007", "01/11/2007");
  Pagamento(12, "18/12/2007", "01/11/2007");
  Pagamento(13, "28/12/2007", "01/11/2007");
  TnGeradorIRRFTeste& g = Gerador("01/12/2007", "31/12/2007");
  g.AntesGeracao();
  EXPECT_EQ(Janelas(g.cdsData()), "01/12/2007,10/12/2007;11/12/2007,20/12/2007;21/12/2007,31/12/2007");
  // By competence a payment before the period start falls in the start's month.
  Pagamento(14, "25/02/2025", "01/03/2025");
  TnGeradorIRRFTeste& c = Gerador("01/03/2025", "31/03/2025", "1");
  c.AntesGeracao();
  EXPECT_EQ(Janelas(c.cdsData()), "01/03/2025,31/03/2025");
}

TEST_P(RuvDPGerarDebitoIRRFTeste, AbsorveOsDebitosPequenosAnterioresQuandoAlcancamOMinimo) {
  struct Caso {
    const char *minimo, *anterior1, *anterior2, *debitos;
  };
  for (const Caso& c : std::vector<Caso>{
           // 30 + 50 + 25 reach 10: one form-2 debt; the other establishment's stays.
           {"10.00", "50.00", "25.00",
            "1,1,561,50.00,1,1|4;2,1,561,25.00,1,1|4;3,2,561,40.00,1,-;4,1,561,105.00,2,-;"},
           // 30 + 3 + 3 stay below 100: the group's own debt waits too.
           {"100.00", "3.00", "3.00", "1,1,561,3.00,1,-;2,1,561,3.00,1,-;3,2,561,40.00,1,-;4,1,561,30.00,1,-;"}}) {
    Esvaziar({"DEBITOFEDERAL"});
    Minimo(c.minimo);
    Debito(1, "01/01/2025", c.anterior1, 1);
    Debito(2, "01/02/2025", c.anterior2, 1);
    Debito(3, "01/02/2025", "40.00", 1, 1, kOrigemTeste, 2);
    TnGeradorIRRFTeste& g = Gerador("01/03/2025", "31/03/2025");
    g.grupos = {{1, 561, "30.00"}};
    g.Executar();
    EXPECT_EQ(Debitos(), c.debitos) << c.minimo;
  }
}

TEST_P(RuvDPGerarDebitoIRRFTeste, PorFuncionarioOUltimoGrupoLevaOsDebitosPorFuncionario) {
  Minimo("10.00");
  Debito(1, "01/02/2025", "4.00", 1, 1, "RUV-IRRF(FUNC)0000000001");
  Debito(2, "01/02/2025", "3.00", 1, 1, "RUV-IRRF(FUNC)0000000002", 1, 588);
  Debito(3, "01/02/2025", "9.00", 1, 1, "RUV-IRRF(FUNC)0000000003", 1, 561, "1|99");
  TnGeradorIRRFTeste& g = Gerador("01/03/2025", "31/03/2025", "2", "2");
  g.grupos = {{1, 561, "20.00"}, {1, 588, "8.00"}};
  g.Executar();
  EXPECT_EQ(Debitos(), "1,1,561,4.00,1,1|5;2,1,588,3.00,1,1|5;3,1,561,9.00,1,1|99;4,1,561,20.00,0,-;5,1,588,15.00,2,-;");
}

TEST_P(RuvDPGerarDebitoIRRFTeste, RegerarApagaOsAbertosDaJanelaELiberaOQueTomaram) {
  Minimo("10.00");
  Debito(40, "01/02/2025", "4.00", 1, 1, kOrigemTeste, 1, 588, "1|50");
  Debito(50, "01/03/2025", "30.00", 2);
  Debito(60, "15/03/2025", "12.00", 0, 2, kOrigemTeste, 1, 588);
  Debito(70, "01/03/2025", "11.00", 0, 1, "RUV-PIS");
  Semear("CREDITOINDEVFEDERAL", {{"CODIGOEMPRESA", 1}, {"CHAVECREDINDEVFED", 1}, {"CODIGOESTAB", 1},
                                 {"DATALCTOCTR", Data("01/02/2025")}, {"CODIGOIMPOSTO", 561},
                                 {"VARIACAOIMPOSTO", 1}, {"VALORCREDITO", Dec("2.00")}, {"CHAVEDEBITOFED", 50}});
  Semear("CREDITOINDEVFEDERAL", {{"CODIGOEMPRESA", 1}, {"CHAVECREDINDEVFED", 2}, {"CODIGOESTAB", 1},
                                 {"DATALCTOCTR", Data("01/02/2025")}, {"CODIGOIMPOSTO", 561},
                                 {"VARIACAOIMPOSTO", 1}, {"VALORCREDITO", Dec("1.00")}, {"CHAVEDEBITOFED", 70}});
  TnGeradorIRRFTeste& g = Gerador("01/03/2025", "31/03/2025");
  g.grupos = {{1, 561, "25.00"}};
  g.Executar();
  // 50 goes and frees 40 and its credit; the settled 60 and another
  // generator's 70 stay; the new debt takes the next key.
  EXPECT_EQ(Debitos(), "40,1,588,4.00,1,-;60,1,588,12.00,0,-;70,1,561,11.00,0,-;71,1,561,25.00,0,-;");
  EXPECT_EQ(Linhas("SELECT CHAVECREDINDEVFED, COALESCE(CHAVEDEBITOFED, 0) FROM CREDITOINDEVFEDERAL "
                   "ORDER BY CHAVECREDINDEVFED"),
            "1,0;2,70;");
}

TAVIREL_NOS_DOIS_MOTORES(RuvDPGerarDebitoIRRFTeste);

}  // namespace
}  // namespace nRuvDPGerarDebitoIRRF_U_test
}  // namespace corvane
