#include "nRuvDMImpXMLPagamentos_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "nImpXMLTabelasTeste_U.h"
#include "nRuvSqleSocialTransacao_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {
namespace nRuvDMImpXMLPagamentos_U_test {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;

namespace {

constexpr const char* kRecibo = "1.1.0000000000000000071";

// A staged payment of the demo company's first worker (found by CPF), and
// one of a CPF no person has.
class ImpXMLPagamentosTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"IMPXMLPAGAMENTOS", "ESOCIALDADOSS1210"});
    ExecutarSQLDireto(Contexto().Conexao(), "DELETE FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1210'");
    SelecionarDemo();
    auto ds = Contexto().Conexao().Abrir(
        "SELECT FP.CPFFUNC, FC.CODIGOFUNCCONTR FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP "
        "ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = 1 "
        "ORDER BY FC.DATAADM DESC, FC.CODIGOFUNCCONTR DESC");
    ASSERT_FALSE(ds->Eof());
    cpf_ = SomenteDigitos(ds->FieldByName("CPFFUNC").ComoString());
    contrato_ = CodigoContratoUnico();
  }
  std::string CodigoContratoUnico() {
    return Linhas("SELECT MAX(FC.CODIGOFUNCCONTR) FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP "
                  "ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE FC.CODIGOEMPRESA = 1 AND "
                  "FC.DATAADM = (SELECT MAX(F2.DATAADM) FROM FUNCCONTRATO F2 JOIN FUNCPESSOA P2 "
                  "ON P2.CODIGOFUNCPESSOA = F2.CODIGOFUNCPESSOA WHERE F2.CODIGOEMPRESA = 1 AND "
                  "REPLACE(REPLACE(P2.CPFFUNC, '.', ''), '-', '') = '" + cpf_ + "') AND "
                  "REPLACE(REPLACE(FP.CPFFUNC, '.', ''), '-', '') = '" + cpf_ + "'");
  }
  void Pagamento(const char* idEvento, const std::string& cpf, const char* recibo, const char* perApur = "2024-07") {
    Semear("IMPXMLPAGAMENTOS", {{"CODIGOEMPRESA", 1},
                                {"IDEVENTO", idEvento},
                                {"CPFTRAB", cpf},
                                {"NRINSC", "12345678"},
                                {"IDEDMDEV", "FOLHA"},
                                {"DTPGTO", *TnData::LerBR("05/08/2024")},
                                {"NRRECIBO", recibo ? TnValor(recibo) : TnValor()},
                                {"PERAPUR", perApur},
                                {"VERSAOLEIAUTE", 7}});
  }
  void Transacao(int empresa, std::int64_t codigo, const char* recibo) {
    InserirTransacaoTeste(Contexto().Conexao(), empresa, codigo, "S-1210", 8, recibo);
  }
  // Runs the action, answering "Ok" to every dialog; the dialogs' texts.
  std::vector<std::string> Gerar() {
    auto& dm = Abrir<TnRuvDMImpXMLPagamentos>("TnRuvDMImpXMLPagamentos");
    auto& roteiro = Responder(std::vector<std::string>(10, "Ok"));
    TnAction* acao = dm.ActionsDataSet().FindAction(std::string("act") + kBotaoGerarTransacao1210);
    EXPECT_NE(acao, nullptr);
    if (acao) acao->Execute();
    std::vector<std::string> textos;
    for (const auto& p : roteiro.Perguntas()) textos.push_back(p.texto);
    return textos;
  }
  std::string cpf_;
  std::string contrato_;
};

TEST_P(ImpXMLPagamentosTeste, RecordsOneProcessedTransactionPerReceipt) {
  Pagamento("ID1", cpf_, kRecibo);
  EXPECT_EQ(Gerar(), (std::vector<std::string>{kMsgGeracaoConcluida}));
  EXPECT_EQ(Linhas("SELECT EVENTO, STATUS, OPERACAO, ESCRITURACAO, TIPOENVIO, ORIGEMDADO, ORIGEMPORTABILIDADE, "
                   "VERSAOLEIAUTEESOCIAL, RECIBO FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1210'"),
            std::string("S-1210,8,1,1,2,3,1,7,") + kRecibo + ";");
  const std::string origem = Linhas("SELECT ORIGEMTRANSACAO FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1210'");
  EXPECT_THAT(origem, ::testing::StartsWith("Portabilidade Tabela: IMPXMLPAGAMENTOS CODIGOEMPRESA= 1 CODIGOFUNCCONTR= "));
  EXPECT_THAT(origem, HasSubstr(contrato_.substr(0, contrato_.size() - 1)));
  const std::string codigo = Linhas("SELECT CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1210'");
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, CONTRATOEMPREGADO FROM ESOCIALDADOSS1210"),
            codigo.substr(0, codigo.size() - 1) + ",01/07/2024," + FormatarInscrFederal(tifCPF, cpf_) + "," +
                contrato_);
  EXPECT_EQ(Linhas("SELECT CODIGOTRANSACAO FROM IMPXMLPAGAMENTOS"), codigo);
  // A second run finds every row recorded.
  EXPECT_EQ(Gerar(), (std::vector<std::string>{kMsgGeracaoConcluida}));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1210'"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOSS1210"), "1;");
}

// The receipt's transaction of the same company is taken; one of another
// company names no transaction of this one.
TEST_P(ImpXMLPagamentosTeste, ReceiptLookedUpWithinTheCompany) {
  Transacao(1, 900001, "1.1.0000000000000000081");
  Transacao(2, 900002, "1.1.0000000000000000082");
  Pagamento("ID1", cpf_, "1.1.0000000000000000081");
  Pagamento("ID2", cpf_, "1.1.0000000000000000082");
  EXPECT_EQ(Gerar(), (std::vector<std::string>{kMsgGeracaoConcluida}));
  EXPECT_EQ(Linhas("SELECT IDEVENTO, CODIGOTRANSACAO FROM IMPXMLPAGAMENTOS WHERE IDEVENTO = 'ID1'"), "ID1,900001;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND RECIBO = "
                   "'1.1.0000000000000000082'"),
            "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM IMPXMLPAGAMENTOS P JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = 1 "
                   "AND T.CODIGOESOCIALTRANSACAO = P.CODIGOTRANSACAO WHERE P.IDEVENTO = 'ID2' "
                   "AND T.RECIBO = '1.1.0000000000000000082'"),
            "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOSS1210"), "1;");
}

// A row whose worker has no contract shows its error and rolls back alone;
// the next row is recorded. Texts of the file reach the statements bound.
TEST_P(ImpXMLPagamentosTeste, RowWithoutContractShowsItsErrorAndTheLoopGoesOn) {
  Pagamento("ID0", "00000000191", "1.1.0000000000000000091");
  Pagamento("ID9' OR '1'='1", cpf_, "1.1.00'OR'1'='1");
  const std::vector<std::string> textos = Gerar();
  ASSERT_EQ(textos.size(), 2u);
  EXPECT_THAT(textos[0], HasSubstr(std::string(kMsgErroGerarTransacao) + " PerApur: 2024-07: "));
  EXPECT_EQ(textos[1], kMsgGeracaoConcluida);
  EXPECT_EQ(Linhas("SELECT IDEVENTO FROM IMPXMLPAGAMENTOS WHERE CODIGOTRANSACAO IS NULL"), "ID0;");
  EXPECT_EQ(Linhas("SELECT RECIBO FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1210'"),
            "1.1.00'OR'1'='1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALDADOSS1210"), "1;");
}

TEST_P(ImpXMLPagamentosTeste, ScreenLabelsAndSwitchedOffActions) {
  Pagamento("ID1", cpf_, kRecibo);
  auto& dm = Abrir<TnRuvDMImpXMLPagamentos>("TnRuvDMImpXMLPagamentos");
  EXPECT_EQ(dm.ChavePrimaria(), "IDEVENTO;CODIGOEMPRESA;CPFTRAB;NRINSC;IDEDMDEV;DTPGTO");
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Insert));
  EXPECT_FALSE(dm.ActionHabilitada(TnDataSetAction::Delete));
  TnClientDataSet& ds = dm.nClientDataSet();
  EXPECT_EQ(ds.FieldByName("NOMEFUNC").DisplayLabel, "Funcionário");
  EXPECT_EQ(ds.FieldByName("VRLIQ").DisplayFormat, "#,###.00");
  EXPECT_FALSE(ds.FieldByName("NRRECIBO").Visible);
  EXPECT_EQ(ds.FieldByName("CODIGOFUNCCONTR").ComoString() + ";", contrato_);
}

TEST(CompetenciaDePerApurTeste, MonthTextAsItsFirstDay) {
  EXPECT_EQ(CompetenciaDePerApur("2024-07"), *TnData::LerBR("01/07/2024"));
  EXPECT_EQ(CompetenciaDePerApur(" 2025-12 "), *TnData::LerBR("01/12/2025"));
  for (const char* ruim : {"", "2024-13", "2024-00", "2024/07", "07-2024", "2024-7", "abcd-ef"})
    EXPECT_THROW(CompetenciaDePerApur(ruim), std::invalid_argument) << ruim;
}

// The writers refuse a row without its required values, naming each.
TEST_P(ImpXMLPagamentosTeste, WritersNameTheMissingValues) {
  TnRuvSqleSocialTransacao transacao(Contexto().Conexao());
  try {
    TnDadosTransacaoProcessada semEvento;
    semEvento.codigoEmpresa = 1;
    semEvento.codigoTransacao = 987654;
    transacao.Salvar(semEvento);
    ADD_FAILURE() << "aceitou";
  } catch (const EnSQLDataSetMap& e) {
    EXPECT_THAT(e.what(), HasSubstr("Estes parâmetros não podem ser nulos."));
    EXPECT_THAT(e.what(), HasSubstr("PEVENTO"));
    EXPECT_THAT(e.what(), HasSubstr("PVERSAOLEIAUTEESOCIAL"));
  }
  TnRuvSqleSocialTransacaoS1210 chave(Contexto().Conexao());
  try {
    chave.Salvar(1, 987654, *TnData::LerBR("01/07/2024"), "529.982.247-25", TnValor());
    ADD_FAILURE() << "aceitou";
  } catch (const EnSQLDataSetMap& e) {
    EXPECT_THAT(e.what(), HasSubstr("PCONTRATOEMPREGADO"));
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 987654"),
            "0;");
}

TAVIREL_NOS_DOIS_MOTORES(ImpXMLPagamentosTeste);

}  // namespace
}  // namespace nRuvDMImpXMLPagamentos_U_test
}  // namespace corvane
