#include "nRuvDMeSocialIdeDmDevS1210_U.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMeSocialIdeDmDevS1210_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
namespace {

constexpr const char* kMsgJaPossui =
    "O funcionário já possui evento S-1210 na competência do pagamento. Não será possível editar o IdeDmDev.";

class IdeDmDevS1210Teste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALIDEDMDEVS1210", "ESOCIALDADOSS1210"});
    // Periods paid on the last day of March, in mid-March and in April.
    Periodo(90, "2025-03-31");
    Periodo(91, "2025-03-15");
    Periodo(92, "2025-04-05");
    cpf_ = Linhas("SELECT P.CPFFUNC FROM FUNCCONTRATO C JOIN FUNCPESSOA P ON P.CODIGOFUNCPESSOA = "
                  "C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOFUNCCONTR = 1");
    cpf_.pop_back();
  }
  void Periodo(int codigo, const char* pagamento) {
    Semear("PERIODOCALCULO", {{"CODIGOEMPRESA", 1},
                              {"CODIGOPERCALCULO", codigo},
                              {"CODIGOTIPOCALC", 1},
                              {"COMPET", *TnData::LerISO("2025-03-01")},
                              {"DATAPGTO", *TnData::LerISO(pagamento)},
                              {"DATAPGTODIRET", *TnData::LerISO(pagamento)}});
  }
  // The worker's payment event of a competence, its CPF written as given.
  void PagamentoInformado(const char* compet, const std::string& cpf, int status = 0) {
    TnESocialTransacao t(Conexao(), 1);
    t.evento = "S-1210";
    t.status = status;
    t.AdicionarDado("COMPET", *TnData::LerISO(compet));
    t.AdicionarDado("CPFFUNC", cpf);
    t.Gravar();
  }
  TnRuvDMeSocialIdeDmDevS1210& Modulo() {
    Selecionar(1, 90, "01/03/2025", "31/03/2025");
    return Abrir<TnRuvDMeSocialIdeDmDevS1210>("TnRuvDMeSocialIdeDmDevS1210");
  }
  std::string Salvar(TnRuvDMeSocialIdeDmDevS1210& dm, int periodo) {
    return Erro(dm, [&] {
      Digitar(dm, {{"CODIGOPERCALCULO", std::to_string(periodo)},
                   {"CODIGOFUNCCONTR", "1"},
                   {"IDEDMDEVMENSAL", "ANT-" + std::to_string(periodo)}});
      dm.Gravar();
    });
  }
  std::string cpf_;
};

TEST_P(IdeDmDevS1210Teste, PagamentoJaInformadoNaCompetenciaRecusaALinha) {
  ASSERT_FALSE(cpf_.empty());
  // Written with its punctuation: compared digits only.
  PagamentoInformado("2025-03-01", cpf_.substr(0, 3) + "." + cpf_.substr(3, 3) + "." + cpf_.substr(6, 3) + "-" +
                                       cpf_.substr(9));
  Responder({});  // a person at the screen
  auto& dm = Modulo();
  // Paid on 31/03/2025: the March competence, not April's.
  EXPECT_EQ(Salvar(dm, 90), kMsgJaPossui);
  EXPECT_EQ(Salvar(dm, 92), "");
  EXPECT_EQ(Linhas("SELECT CODIGOPERCALCULO FROM ESOCIALIDEDMDEVS1210 ORDER BY 1"), "92;");
}

TEST_P(IdeDmDevS1210Teste, TransacaoSemEfeitoNaoContaEOutraCompetenciaTambemNao) {
  PagamentoInformado("2025-03-01", cpf_, 9);  // excluded
  PagamentoInformado("2025-04-01", cpf_);
  Responder({});
  auto& dm = Modulo();
  EXPECT_EQ(Salvar(dm, 90), "");
}

TEST_P(IdeDmDevS1210Teste, SemUsuarioNaoConfere) {
  PagamentoInformado("2025-03-01", cpf_);
  auto& dm = Modulo();  // driven without a person, as an import
  EXPECT_EQ(Salvar(dm, 90), "");
}

TEST_P(IdeDmDevS1210Teste, PeriodosPagosNoMesmoMesUsamUmSoGravador) {
  Responder({});
  auto& dm = Modulo();
  const int antes = TnRuveSocialGravarEventoS1210::Criados();
  EXPECT_EQ(Salvar(dm, 90), "");
  EXPECT_EQ(Salvar(dm, 91), "");
  EXPECT_EQ(TnRuveSocialGravarEventoS1210::Criados() - antes, 1);
  EXPECT_EQ(Salvar(dm, 92), "");  // another month: a new one
  EXPECT_EQ(TnRuveSocialGravarEventoS1210::Criados() - antes, 2);
}

TEST_P(IdeDmDevS1210Teste, SequenciaDoReciboVaziaGrava1) {
  auto& dm = Modulo();
  EXPECT_EQ(Salvar(dm, 90), "");
  EXPECT_EQ(Linhas("SELECT SEQRECIBOFERIAS FROM ESOCIALIDEDMDEVS1210"), "1;");
}

TEST_P(IdeDmDevS1210Teste, AcoesEChaves) {
  TnActionList lista;
  for (const char* nome : {"TnRuvDMeSocialIdeDmDevS1210", "TnRuvDCeSocialIdeDmDevS1210"})
    nFindClass(nome)->GerarPrincAction(lista, {}, {kModuloFolha});
  const TnAction* cadastro = lista.FindAction("actTnRuvDMeSocialIdeDmDevS1210");
  ASSERT_NE(cadastro, nullptr);
  EXPECT_EQ(cadastro->Categoria(), "08 Utilitários\\11 Ficha Financeira - Edição IdeDmDev");
  EXPECT_EQ(cadastro->Caption(), "Cadastro IdeDmDev");
  EXPECT_EQ(cadastro->Ordem(), 11);
  EXPECT_TRUE(cadastro->CriarMenu());
  EXPECT_TRUE(cadastro->ControlaDireito());
  EXPECT_EQ(cadastro->VerificaSelecao(), "CodigoEmpresa;CodigoPerCalculo");
  const TnAction* consulta = lista.FindAction("actTnRuvDCeSocialIdeDmDevS1210");
  ASSERT_NE(consulta, nullptr);
  EXPECT_EQ(consulta->Categoria(), "08 Utilitários\\000 Consulta");
  EXPECT_FALSE(consulta->CriarMenu());
  EXPECT_TRUE(consulta->ControlaDireito());
  EXPECT_EQ(Modulo().ChavePrimaria(), "CODIGOEMPRESA;CODIGOPERCALCULO;CODIGOFUNCCONTR");
  EXPECT_EQ(Abrir("TnRuvDCeSocialIdeDmDevS1210").ChavePrimaria(), "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOPERCALCULO");
}

TAVIREL_NOS_DOIS_MOTORES(IdeDmDevS1210Teste);

}  // namespace
}  // namespace nRuvDMeSocialIdeDmDevS1210_U_test
}  // namespace corvane
