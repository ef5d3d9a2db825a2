#include "nRecalculoTerceiroPgto_U.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "corvane/registries/histories/health/nPeriodoFechadoTeste_U.h"
#include "corvane/webservices/nEFDReinfSincronizaKivServicoDecorrente_U.h"
#include "corvane/webservices/nPortalKivFalsoTeste_U.h"
#include "corvane/webservices/nRuvSincronizaKivRPA_U.h"
#include "nRuvDMTerceiroPgtoServico_U.h"
#include "nRuvDMTerceiroPgto_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRecalculoTerceiroPgto_U_test {

using namespace fw;
namespace {

constexpr const char* kLinhasPagamento =
    "SELECT CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = %d ORDER BY CODIGOSERVICO";

std::string SqlLinhas(int terceiro) {
  char texto[200];
  std::snprintf(texto, sizeof texto, kLinhasPagamento, terceiro);
  return texto;
}

// The demo's payments of 05/2025: Marina's RPA (51, origin 1) and the
// purchase from the producer (52, origin 10, one alimony beneficiary, an
// alimony of 500,00).
class RecalculoTerceiroPgtoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/05/2025", "31/05/2025");
  }
  static TnPagamentoTerceiro Pagamento(int terceiro) {
    return {.chave = {.codigoEmpresa = 1, .codigoTerc = terceiro, .compet = fw::teste::Data("01/05/2025"), .seq = 1},
            .codigoEstab = 1};
  }
  // The payment's gross and date set, its lines written again from nothing.
  void Calcular(int terceiro, const char* bruto, const char* dataPgto) {
    ExecutarSQLDireto("UPDATE TERCEIROPGTO SET VALORORIGEMGPS = " + std::string(bruto) + ", DATAPGTO = '" + dataPgto +
                      "' WHERE CODIGOTERC = " + std::to_string(terceiro));
    ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = " + std::to_string(terceiro) +
                      " AND CODIGOSERVICO <> 9053");
    RecriarServicosBase(Conexao(), Pagamento(terceiro));
    CalcularServicosTerceiro(Conexao(), Pagamento(terceiro), false);
  }
  TnRuvDMTerceiroPgto& PagamentoAberto(const char* terceiro) {
    auto& dm = Abrir<TnRuvDMTerceiroPgto>("TnRuvDMTerceiroPgto");
    LocalizarRegistroUnico(dm, {{"CODIGOTERC", terceiro}});
    return dm;
  }
  void Beneficiario(int codigo) {
    Semear("PENSAOJUDTERC", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 52}, {"CODIGOBENEF", codigo},
                             {"NOMEBENEF", "Beneficiado " + std::to_string(codigo)}, {"CPFBENEF", "111.444.777-35"},
                             {"DATANASC", TnValor(fw::teste::Data("01/01/2010"))}, {"PARENTESCO", "03"},
                             {"DATAINICIAL", TnValor(fw::teste::Data("01/01/2025"))}});
  }
};

// The calculator's lines of a self-employed payment (no dependants, the
// 2025 tables, paid on 10/06/2025) and of a rural purchase.
TEST_P(RecalculoTerceiroPgtoTeste, LinhasDaCalculadora) {
  struct Caso {
    int terceiro;
    const char* bruto;
    const char* linhas;
    const char* faixa;
  };
  const Caso casos[] = {
      {51, "1000.00", "9000,1000.00;9051,0.00;9057,110.00;9066,1000.00;9067,890.00;9069,110.00;", "1;"},
      // The simplified discount: (5.000,00 - 607,20) x 22,5 % - 675,49.
      {51, "5000.00", "9000,5000.00;9051,312.89;9057,550.00;9066,5000.00;9067,4392.80;9069,550.00;", "4;"},
      // The ceiling of 8.157,41 and the legal deductions: (10.000,00 - 897,32) x 27,5 % - 908,73.
      {51, "10000.00", "9000,10000.00;9051,1594.51;9057,897.32;9066,8157.41;9067,9102.68;9069,897.32;", "5;"},
      // An individual producer on the sales option: CP 1,2 %, RAT 0,1 %, SENAR 0,2 %.
      {52, "10000.00", "9000,10000.00;9053,500.00;9054,120.00;9055,10.00;9056,20.00;", nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bruto);
    Calcular(c.terceiro, c.bruto, "2025-06-10");
    EXPECT_EQ(Linhas(SqlLinhas(c.terceiro)), c.linhas);
    if (c.faixa) EXPECT_EQ(Linhas("SELECT FAIXAIRRF FROM TERCEIROPGTO WHERE CODIGOTERC = 51"), c.faixa);
  }
  Calcular(51, "1000.00", "2025-06-10");
  EXPECT_EQ(TotaisTerceiroPgto(Conexao(), 1, 51, fw::teste::Data("01/05/2025"), 1).EmJSON(),
            R"({"ValorBaseIRRF":"890,00","ValorBaseINSS":"1.000,00","ValorProventos":"1.000,00",)"
            R"("ValorDescontos":"110,00","ValorLiquido":"890,00"})");
}

// The fixed services in force and the company's are lines of the payment;
// the variable ones only when the third party uses them.
TEST_P(RecalculoTerceiroPgtoTeste, ServicosDoUsuarioNasLinhas) {
  Semear("SERVICOTERC", {{"CODIGOSERVICO", 13301}, {"DESCRSERVICO", "Fixo"}, {"TIPOEVENTO", 1}, {"ORIGEMGPS", 1},
                         {"INCIDESOCIALCP", 11}, {"INCIDESOCIALIRRF", 11}});
  Semear("SERVICOTERC", {{"CODIGOSERVICO", 13302}, {"DESCRSERVICO", "Empresa"}, {"TIPOEVENTO", 3}, {"ORIGEMGPS", 1}});
  Semear("TERCEIROSERVICOFIXO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 51}, {"CODIGOSERVICO", 13301},
                                 {"COMPETINICIAL", TnValor(fw::teste::Data("01/01/2025"))},
                                 {"VALOR", TnDecimal::DeTexto("500.00")}});
  Semear("SERVICOTERCEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOSERVICO", 13302},
                            {"COMPETINICIAL", TnValor(fw::teste::Data("01/05/2025"))}});
  Calcular(51, "1000.00", "2025-06-10");
  EXPECT_EQ(Linhas(SqlLinhas(51)),
            "9000,1000.00;9051,0.00;9057,165.00;9066,1500.00;9067,1335.00;9069,165.00;13301,500.00;13302,0.00;");
  // The demo's variable service (13101, 150,00) once she uses them.
  ExecutarSQLDireto("UPDATE TERCEIRO SET UTILIZASERVICOVARIAVEL = 1 WHERE CODIGOTERC = 51");
  Calcular(51, "1000.00", "2025-06-10");
  EXPECT_NE(Linhas(SqlLinhas(51)).find("13101,150.00;"), std::string::npos);
}

// The alimony of a payment: none with a beneficiary missing, never above
// what the gross leaves; one beneficiary gets the single row of sequence 1.
TEST_P(RecalculoTerceiroPgtoTeste, PensaoDoPagamento) {
  const payroll::TnChaveTerceiroPgto compra = Pagamento(52).chave;
  ExecutarSQLDireto("DELETE FROM CALCULOPENSAOTERC");
  EXPECT_EQ(ChecarPensaoTerceiroPgto(Conexao(), compra), 1);
  EXPECT_EQ(Linhas("SELECT CODIGOBENEF, SEQ, VALOR, DATAPGTO FROM CALCULOPENSAOTERC"), "1,1,500.00,31/05/2025;");
  ExecutarSQLDireto("UPDATE TERCEIROPGTOSERVICO SET VALOR = 2600 WHERE CODIGOTERC = 52 AND CODIGOSERVICO = 9053");
  EXPECT_EQ(Erro([&] { ChecarPensaoTerceiroPgto(Conexao(), compra); }), kMsgPensaoAcimaDosProventos);
  ExecutarSQLDireto("UPDATE TERCEIROPGTOSERVICO SET VALOR = 0 WHERE CODIGOTERC = 52 AND CODIGOSERVICO = 9053");
  ChecarPensaoTerceiroPgto(Conexao(), compra);
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOPENSAOTERC"), "0;");
  // The RPA with an alimony of 300,00 and no beneficiary.
  Semear("TERCEIROPGTOSERVICO", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 51}, {"COMPET", fw::teste::Data("01/05/2025")},
                                 {"SEQ", 1}, {"CODIGOSERVICO", 9053}, {"VALOR", TnDecimal::DeTexto("300.00")},
                                 {"ORIGEMDADO", 2}});
  auto& dm = PagamentoAberto("51");
  EXPECT_EQ(Erro([&] { dm.RecalcularServicos(); }), kMsgSemBeneficiadoPensaoTerc);
}

// The alimony line typed under the payment: to a value with one beneficiary
// exactly one row of sequence 1, to 0 none; with two the rows stay for the
// distribution.
TEST_P(RecalculoTerceiroPgtoTeste, LinhaDaPensaoDigitada) {
  auto& pagamento = PagamentoAberto("52");
  TnDMClientDataSet& linhas = pagamento.CriarDetalhe(kClasseTerceiroPgtoServico);
  auto& ds = linhas.nClientDataSet();
  auto digitarPensao = [&](const char* valor) {
    ASSERT_TRUE(ds.Locate("CODIGOSERVICO", {TnValor(9053)}));
    EXPECT_EQ(Erro(linhas, [&] {
                DigitarCampo(linhas, "VALOR", valor);
                linhas.Gravar();
              }),
              "");
  };
  Semear("CALCULOPENSAOTERC", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 52}, {"COMPET", fw::teste::Data("01/05/2025")},
                               {"SEQTERCEIROPGTO", 1}, {"CODIGOBENEF", 1}, {"SEQ", 2},
                               {"VALOR", TnDecimal::DeTexto("10.00")},
                               {"DATAPGTO", TnValor(fw::teste::Data("31/05/2025"))}, {"ORIGEMDADO", 2}});
  digitarPensao("400,00");
  EXPECT_EQ(Linhas("SELECT CODIGOBENEF, SEQ, VALOR FROM CALCULOPENSAOTERC"), "1,1,400.00;");
  digitarPensao("0");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM CALCULOPENSAOTERC"), "0;");
  Beneficiario(2);
  Semear("CALCULOPENSAOTERC", {{"CODIGOEMPRESA", 1}, {"CODIGOTERC", 52}, {"COMPET", fw::teste::Data("01/05/2025")},
                               {"SEQTERCEIROPGTO", 1}, {"CODIGOBENEF", 2}, {"SEQ", 1},
                               {"VALOR", TnDecimal::DeTexto("100.00")},
                               {"DATAPGTO", TnValor(fw::teste::Data("31/05/2025"))}, {"ORIGEMDADO", 2}});
  digitarPensao("300,00");
  EXPECT_EQ(Linhas("SELECT CODIGOBENEF, VALOR FROM CALCULOPENSAOTERC"), "2,100.00;");
}

// A line's value changed, whatever its place in the grid, recalculates the
// payment; its eSocial marks go back to '0'.
TEST_P(RecalculoTerceiroPgtoTeste, ValorDeQualquerLinhaRecalcula) {
  Semear("SERVICOTERC", {{"CODIGOSERVICO", 13311}, {"DESCRSERVICO", "Adicional"}, {"TIPOEVENTO", 1},
                         {"ORIGEMGPS", 1}, {"INCIDESOCIALCP", 11}, {"INCIDESOCIALIRRF", 11}});
  ExecutarSQLDireto("UPDATE TERCEIROPGTO SET GEROUTRANSACAOESOCIAL1200 = '1', GEROUTRANSACAOESOCIAL1210 = '1' "
                    "WHERE CODIGOTERC = 51");
  auto& pagamento = PagamentoAberto("51");
  TnDMClientDataSet& linhas = pagamento.CriarDetalhe(kClasseTerceiroPgtoServico);
  EXPECT_EQ(Erro(linhas, [&] {
              linhas.nClientDataSet().Append();
              DigitarCampo(linhas, "CODIGOSERVICO", "13311");
              DigitarCampo(linhas, "VALOR", "1000,00");
              linhas.Gravar();
            }),
            "");
  EXPECT_EQ(Linhas("SELECT CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 51 AND "
                   "CODIGOSERVICO IN (9057, 9066) ORDER BY CODIGOSERVICO"),
            "9057,220.00;9066,2000.00;");
  EXPECT_EQ(Linhas("SELECT GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210 FROM TERCEIROPGTO WHERE "
                   "CODIGOTERC = 51"),
            "0,0;");
}

// A descriptive edit warns of nothing and leaves the lines alone, also the
// recalculation while it is pending; another edit warns before the post and
// rebuilds the lines.
TEST_P(RecalculoTerceiroPgtoTeste, AlteracaoDescritivaNaoRecalcula) {
  auto& dm = PagamentoAberto("51");
  auto& ds = dm.nClientDataSet();
  ExecutarSQLDireto("DELETE FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 51");
  auto& roteiro = Responder({});
  ds.Edit();
  DigitarCampo(dm, "DESCRSERVICO", "Nova identidade");
  dm.RecalcularServicos();
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  EXPECT_EQ(Linhas(SqlLinhas(51)), "");
  auto& aviso = Responder({"OK"});
  ds.Edit();
  DigitarCampo(dm, "VALORORIGEMGPS", "2000,00");
  EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  ASSERT_EQ(aviso.Perguntas().size(), 1u);
  EXPECT_EQ(aviso.Perguntas()[0].texto, kMsgRecalcularServicosTerc);
  EXPECT_EQ(Linhas("SELECT CODIGOSERVICO, VALOR FROM TERCEIROPGTOSERVICO WHERE CODIGOTERC = 51 AND "
                   "CODIGOSERVICO IN (9000, 9057) ORDER BY CODIGOSERVICO"),
            "9000,2000.00;9057,220.00;");
}

// A payment of a closed competence is not deleted.
TEST_P(RecalculoTerceiroPgtoTeste, ExclusaoEmPeriodoFechado) {
  FecharPeriodoESocial(1, fw::teste::Data("01/05/2025"));
  auto& dm = PagamentoAberto("51");
  EXPECT_EQ(Erro(dm, [&] {
              dm.nClientDataSet().Delete();
              dm.Gravar();
            }),
            bookkeeping::MensagemPeriodoApuracaoFechado("05/2025"));
  dm.Cancelar();
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TERCEIROPGTO WHERE CODIGOTERC = 51"), "1;");
}

// An installation that sends to the portal, its head office synchronised.
class PublicacaoRPATeste : public RecalculoTerceiroPgtoTeste {
 protected:
  void SetUp() override {
    RecalculoTerceiroPgtoTeste::SetUp();
    if (IsSkipped()) return;
    setenv("TAVIREL_ENVIAR_KIV", "1", 1);
    ExecutarSQLDireto("UPDATE ESTAB SET STATUSSINCKIV = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 1");
    UsarClienteKiv(portal_);
  }
  void TearDown() override {
    unsetenv("TAVIREL_ENVIAR_KIV");
    UsarClienteKiv(nullptr);
    RecalculoTerceiroPgtoTeste::TearDown();
  }
  // A new payment of Marina's in 05/2025, of the origin given.
  std::string NovoPagamento(const char* seq, const char* origem = nullptr) {
    auto& dm = Abrir<TnRuvDMTerceiroPgto>("TnRuvDMTerceiroPgto");
    return Erro(dm, [&] {
      dm.nClientDataSet().Append();
      for (const auto& [campo, texto] : TnParesCampo{{"CODIGOTERC", "51"}, {"COMPET", "05/2025"}, {"SEQ", seq},
                                                     {"CODIGOESTAB", "1"}, {"CLASSIFORGAN", "1"},
                                                     {"CODIGOLOCALCTB", "1"}, {"VALORORIGEMGPS", "1000,00"}})
        DigitarCampo(dm, campo, texto);
      if (origem) {
        DigitarCampo(dm, "GPSORIGEM", origem);
        DigitarCampo(dm, "VALORDEDUZIRINSSCARNE", "0,00");
      }
      dm.nClientDataSet().Post();
      dm.Gravar();
    });
  }
  std::shared_ptr<TnPortalKivFalso> portal_ = std::make_shared<TnPortalKivFalso>();
};

// A new RPA goes to the portal as one record of its third party and
// sequence; a failed reply is shown and the payment stays saved.
TEST_P(PublicacaoRPATeste, NovoRPANoPortal) {
  auto& roteiro = Responder({});
  EXPECT_EQ(NovoPagamento("2"), "");
  EXPECT_TRUE(roteiro.Perguntas().empty());
  ASSERT_EQ(portal_->recebidos.size(), 1u);
  const TnDadosEnvio& r = portal_->recebidos[0];
  EXPECT_EQ(r.Tipo, kTipoRegistroKivRPA);
  EXPECT_EQ(r.Chave, "51_2");
  EXPECT_EQ(r.DataReferencia.ParaTextoBR(), "01/05/2025");
  EXPECT_EQ(r.DataPagamento.ParaTextoBR(), "31/05/2025");
  EXPECT_EQ(r.CodigoEstab, 1);
  portal_->resposta = {"Portal fora do ar", false, {"Tente mais tarde"}};
  auto& aviso = Responder({"OK"});
  EXPECT_EQ(NovoPagamento("3"), "");
  ASSERT_EQ(aviso.Perguntas().size(), 1u);
  EXPECT_EQ(aviso.Perguntas()[0].texto, "Sincronização Tavirel Kiv (RPA).\r\nPortal fora do ar\r\nTente mais tarde");
  EXPECT_EQ(Linhas("SELECT SEQ FROM TERCEIROPGTO WHERE CODIGOTERC = 51 ORDER BY SEQ"), "1;2;3;");
}

// A cooperative's payment (origin 4) notices the EFD-Reinf derived services
// of its company, establishment and competence; the installation's handler
// sends nothing, and without any the save is refused with the container's
// message.
class TnReinfGravado : public fw::ITnObjetoContainer, public IEFDReinfSincronizaKivServicoDecorrente,
                       public ITnServicoDecorrenteReinf {
 public:
  static inline std::vector<std::string> avisos;
  std::unique_ptr<ITnServicoDecorrenteReinf> Handler(int tipo) override {
    avisos.push_back("tipo " + std::to_string(tipo));
    return std::make_unique<TnReinfGravado>();
  }
  void Executar(const TnDadosServDecorrente& d) override {
    avisos.push_back(std::to_string(d.CodigoEmpresa) + "/" + std::to_string(d.CodigoEstab) + "/" +
                     d.Competencia.ParaTextoMesAno());
  }
};

TEST_P(PublicacaoRPATeste, CooperativaAvisaServicosDecorrentes) {
  unsetenv("TAVIREL_ENVIAR_KIV");
  auto& container = fw::TContainerDependencia::Instancia();
  EXPECT_EQ(NovoPagamento("2", "4"), "");
  TnReinfGravado::avisos.clear();
  container.Registrar(kInterfaceEFDReinfServicoDecorrente, "TnReinfGravado",
                      [] { return std::make_shared<TnReinfGravado>(); });
  EXPECT_EQ(NovoPagamento("3", "4"), "");
  EXPECT_EQ(TnReinfGravado::avisos, (std::vector<std::string>{"tipo 2", "1/1/05/2025"}));
  container.Remover(kInterfaceEFDReinfServicoDecorrente, "TnReinfGravado");
  EXPECT_EQ(NovoPagamento("4", "4"),
            "TContainerDependencia: Erro ao buscar Classe \"Nenhuma classe registrada para a interface "
            "IEFDReinfSincronizaKivServicoDecorrente\". Verifique se a unit da classe está sendo inicializada");
  nEFDReinfSincronizaKivServicoDecorrente_U::Inicializar();
  EXPECT_EQ(Linhas("SELECT SEQ FROM TERCEIROPGTO WHERE CODIGOTERC = 51 ORDER BY SEQ"), "1;2;3;");
}

TAVIREL_NOS_DOIS_MOTORES(RecalculoTerceiroPgtoTeste);
TAVIREL_NOS_DOIS_MOTORES(PublicacaoRPATeste);

}  // namespace
}  // namespace nRecalculoTerceiroPgto_U_test
}  // namespace corvane
