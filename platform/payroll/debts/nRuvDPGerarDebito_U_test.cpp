#include "nRuvDPGerarDebito_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/payroll/testsupport/nTabelasNoBancoTeste_U.h"
#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nRuvDPGerarDebito_U_test {

using namespace fw;
using namespace report;
using namespace fw::teste;

namespace {

TnData D(int dia, int mes, int ano) { return TnData::DeAnoMesDia(ano, mes, dia); }

// Called with each free code the generator takes (another connection may
// take it first).
std::function<void(std::int64_t)> gAoPegarCodigo;

// A federal generator of PIS-like debts: the panel's value, less what the
// period already settled, written as one debt of 8301/2; below the minimum it
// waits (form 1), and a debt that with the earlier waiting ones reaches the
// minimum absorbs them in a form-2 debt.
class TnRuvDPGerarDebitoTeste : public TnRuvDPGerarDebitoFed {
 public:
  TnRuvDPGerarDebitoTeste() { SetControlarPagoDebito(true); }
  void CriarParametros() override {
    TnRuvDPGerarDebitoFed::CriarParametros();
    Params().AddItem("pValor", "Valor", {TnTipoCampo::FMTBCD, 0, 18, 2});
    Params().AddItem("pCodigoEstab", "Estabelecimento", {TnTipoCampo::Integer});
    Params().AddItem("pFalharOutros", "Falhar", {TnTipoCampo::Boolean}, TnControleParam::CheckBox);
  }
  std::string GetChaveOrigemCtr() const override { return "RUV-TESTE"; }
  void GerarDebito() override {
    TnRuvDPGerarDebitoFed::GerarDebito();
    const TnDecimal valor = Param("pValor").AsDecimal() - ValorPagoDebito();
    if (valor <= TnDecimal()) return;
    const TnDecimal minimo = PegarValorMinimoRecolhimento();
    TnDecimal acumulado;
    std::vector<std::int64_t> chaves;
    for (const auto& d : CarregarDebitosAcumulados(8301, 2)) {
      acumulado = acumulado + d.valor;
      chaves.push_back(d.chave);
    }
    const int forma = valor < minimo || !chaves.empty() ? 1 : 0;
    const int estab = Param("pCodigoEstab").AsInteger();
    InserirDebito(CodigoEmpresa(), estab, 8301, 2, DataInicial(), DataFinal(), valor, "Teste", forma, {}, valor, {}, 0);
    if (acumulado > TnDecimal() && valor + acumulado >= minimo) {
      InserirDebito(CodigoEmpresa(), estab, 8301, 2, DataInicial(), DataFinal(), valor + acumulado, "Teste acumulado",
                    2, {}, valor + acumulado, {}, 0);
      AbsorverDebitos(chaves);
    }
  }
  void GravarOutros() override {
    TnRuvDPGerarDebitoFed::GravarOutros();
    if (Param("pFalharOutros").AsBoolean()) throw std::runtime_error("falha depois de gravar");
  }

 protected:
  std::int64_t PegarCodigoLivre(const std::string& tabela, const std::string& coluna) override {
    const std::int64_t codigo = TnRuvDPGerarDebitoFed::PegarCodigoLivre(tabela, coluna);
    if (gAoPegarCodigo) gAoPegarCodigo(codigo);
    return codigo;
  }
};

class GerarDebitoTeste : public fw::teste::TnTesteBanco {
 protected:
  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"DEBITOFEDERAL", "CREDITOINDEVFEDERAL", "IMPOSTO", "TABELAFERIADO", "FERIADO", "TABELAIRRF"});
    teste::GravarLinhasEntregues(Conexao(), {"IMPOSTO", "TABELAFERIADO", "FERIADO", "TABELAIRRF"});
    nRegisterClass(meta_);
  }
  void TearDown() override {
    gAoPegarCodigo = nullptr;
    TnTesteBanco::TearDown();
    if (nFindClass("TnRuvDPGerarDebitoTeste")) nUnRegisterClass(meta_);
  }

  // The generator as a front end keeps it: created by class name with a suffix.
  TnRuvDPGerarDebitoTeste& Gerador() {
    if (!gerador_) {
      gerador_ = &dynamic_cast<TnRuvDPGerarDebitoTeste&>(CriarDM("TnRuvDPGerarDebitoTeste", nullptr, "DebitoTeste"));
      gerador_->SetControlValues(kParamCodigoEmpresa, "1");
      gerador_->SetMsgTreeLista(&mensagens_);
      gerador_->SetEmpItem(mensagens_.MsgTree(TnTipoMensagem::Titulo, "Empresa 1"));
    }
    return *gerador_;
  }
  // One month of the front end's run.
  void Gerar(int mes, const char* valor, const char* estab = "1", bool falharOutros = false) {
    TnRuvDPGerarDebitoTeste& g = Gerador();
    g.SetControlValues(kParamDataInicial, D(1, mes, 2025).ParaTextoBR());
    g.SetControlValues(kParamDataFinal, D(1, mes, 2025).FimDoMes().ParaTextoBR());
    g.SetControlValues("pValor", valor);
    g.SetControlValues("pCodigoEstab", estab);
    g.Param("pFalharOutros").SetValor(falharOutros);
    g.Executar();
  }
  // Open and settled debts: "key,month,value,form,situation,absorbed by;".
  std::string Debitos() {
    return Linhas(
        "SELECT CHAVEDEBITOFED, EXTRACT(MONTH FROM DATALCTOCTR), VALORDEBITO, FORMADEBITO, SITUACAODEBITO, "
        "COALESCE(CHAVEACUM, '-') FROM DEBITOFEDERAL ORDER BY CHAVEDEBITOFED");
  }
  void InserirPorOutraConexao(std::int64_t de, std::int64_t ate) {
    auto outra = OutraConexao();
    for (std::int64_t k = de; k <= ate; ++k)
      outra->Executar(
          "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, DATALCTOCTR, VALORDEBITO, SITUACAODEBITO, "
          "FORMADEBITO, CHAVEORIGEM) VALUES (1, :K, :D, 1, 1, 0, 'OUTRO')",
          TnParametros{{"K", k}, {"D", D(1, 1, 2024)}});
  }

  TnMetaClasseDe<TnRuvDPGerarDebitoTeste> meta_{"TnRuvDPGerarDebitoTeste"};
  TnRuvDPGerarDebitoTeste* gerador_ = nullptr;
  TnControleMensagem mensagens_;
};

TEST_P(GerarDebitoTeste, GravaDebitoAbertoComVencimentoEOrigem) {
  Gerar(4, "150,00");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, "
                   "DATAFINAL, DATAVENCIMENTO, VALORDEBITO, VALORREAL, BASECALCULO, FORMADEBITO, SITUACAODEBITO, "
                   "CHAVEORIGEM, OBSERVDEBITO FROM DEBITOFEDERAL"),
            "1,1,1,8301,2,01/04/2025,30/04/2025,23/05/2025,150.00,150.00,150.00,0,1,RUV-TESTE,Teste;");
  EXPECT_EQ(Gerador().cdsDebito().FieldByName("CHAVEDEBITOFED").ComoInteger(), 1);
}

TEST_P(GerarDebitoTeste, EstabelecimentoVazioGravaNuloNuncaZero) {
  Gerar(1, "50,00", "0");
  Gerar(2, "50,00", "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFEDERAL WHERE CODIGOESTAB IS NULL"), "2;");
}

TEST_P(GerarDebitoTeste, RegerarOPeriodoDeixaUmConjuntoDeDebitosAbertos) {
  Gerar(1, "6,00");   // below the minimum of 10,00: waits
  Gerar(2, "5,00");   // waits too, and with January reaches the minimum
  const std::string esperado = "1,1,6.00,1,1,1|3;2,2,5.00,1,1,-;3,2,11.00,2,1,-;";
  EXPECT_EQ(Debitos(), esperado);
  Gerar(2, "5,00");  // the same rows again, January absorbed by the new form-2 debt
  EXPECT_EQ(Debitos(), esperado);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFEDERAL WHERE SITUACAODEBITO = 1 AND "
                   "EXTRACT(MONTH FROM DATALCTOCTR) = 2"),
            "2;");
}

TEST_P(GerarDebitoTeste, DebitoQuitadoFicaESeuValorEhDeduzido) {
  Gerar(3, "150,00");
  ExecutarSQLDireto("UPDATE DEBITOFEDERAL SET SITUACAODEBITO = 2");
  Gerar(3, "150,00");
  EXPECT_EQ(Debitos(), "1,3,150.00,0,2,-;");
  EXPECT_EQ(Gerador().ValorPagoDebito(), TnDecimal::DeTexto("150.00"));
  Gerar(3, "200,00");
  EXPECT_EQ(Debitos(), "1,3,150.00,0,2,-;2,3,50.00,0,1,-;");
  Gerar(3, "200,00");
  EXPECT_EQ(Debitos(), "1,3,150.00,0,2,-;2,3,50.00,0,1,-;");
}

TEST_P(GerarDebitoTeste, PeriodoAnteriorAoUltimoGeradoEhRecusado) {
  Gerar(5, "100,00");
  TnRuvDPGerarDebitoTeste& g = Gerador();
  Conexao().StartTransaction(1);
  try {
    g.ValidarPerido(1, 1, 1, D(1, 4, 2025), D(30, 4, 2025));
    FAIL() << "aceitou";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Existem cálculos superiores a data: 30/04/2025");
  }
  EXPECT_NO_THROW(g.ValidarPerido(1, 1, 1, D(1, 5, 2025), D(31, 5, 2025)));
  EXPECT_NO_THROW(g.ValidarPerido(1, 2, 1, D(1, 4, 2025), D(30, 4, 2025)));  // another establishment
  EXPECT_NO_THROW(g.ValidarPerido(2, 1, 1, D(1, 4, 2025), D(30, 4, 2025)));  // another company
  Conexao().Commit(1);
}

TEST_P(GerarDebitoTeste, CodigoTomadoPorOutraConexaoGravaComOSeguinte) {
  gAoPegarCodigo = [this](std::int64_t codigo) { InserirPorOutraConexao(codigo, codigo); };
  Gerar(1, "6,00");
  Gerar(2, "5,00");
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFED, CHAVEORIGEM, CHAVEACUM FROM DEBITOFEDERAL ORDER BY 1"),
            "1,OUTRO,;2,RUV-TESTE,1|6;3,OUTRO,;4,RUV-TESTE,;5,OUTRO,;6,RUV-TESTE,;");
}

TEST_P(GerarDebitoTeste, OnzeCodigosTomadosEncerramComOErroDoBancoSemNadaDoPeriodo) {
  Gerar(1, "6,00");
  int vez = 0;
  gAoPegarCodigo = [&](std::int64_t codigo) {
    if (++vez == 2) InserirPorOutraConexao(codigo, codigo + 10);  // 3 to 13: the form-2 debt finds no code
  };
  try {
    Gerar(2, "5,00");
    FAIL() << "gravou";
  } catch (const std::exception& e) {
    EXPECT_EQ(ErroBanco(e), ebChaveDuplicada) << e.what();
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM DEBITOFEDERAL WHERE CHAVEORIGEM = 'RUV-TESTE'"), "1;");
  EXPECT_EQ(Linhas("SELECT CHAVEACUM FROM DEBITOFEDERAL WHERE CHAVEDEBITOFED = 1"), ";");
  gAoPegarCodigo = nullptr;
  Gerar(2, "5,00");  // the run can be repeated
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFED, FORMADEBITO, CHAVEACUM FROM DEBITOFEDERAL WHERE CHAVEORIGEM = 'RUV-TESTE' "
                   "ORDER BY 1"),
            "1,1,1|15;14,1,;15,2,;");
}

TEST_P(GerarDebitoTeste, FalhaDepoisDeGravarDesfazOPeriodoInteiro) {
  Gerar(1, "6,00");
  Gerar(2, "30,00");
  const std::string antes = Debitos();
  EXPECT_THROW(Gerar(2, "5,00", "1", true), std::runtime_error);
  EXPECT_EQ(Debitos(), antes);
  // Run from a process's own transaction, the failure undoes it as well.
  Gerador().Param("pFalharOutros").SetValor(true);
  Gerador().SetControlValues("pValor", "7,00");
  Gerador().SetMsgTreeExibir(false);
  EXPECT_THROW(Gerador().Processar(), std::runtime_error);
  EXPECT_EQ(Debitos(), antes);
}

TAVIREL_NOS_DOIS_MOTORES(GerarDebitoTeste);

}  // namespace
}  // namespace nRuvDPGerarDebito_U_test
}  // namespace payroll
