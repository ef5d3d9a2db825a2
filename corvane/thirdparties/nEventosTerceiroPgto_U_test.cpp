// The eSocial action of a third party's payment: the remuneration and
// payment events of the third party's CPF, recorded for the transmission
// and valid against the official layouts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "corvane/registries/histories/health/nPeriodoFechadoTeste_U.h"
#include "nRuvDMTerceiroPgto_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nESocialFechamento_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nEventosTerceiroPgto_U_test {

using namespace fw;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr const char* kTransacoes =
    "SELECT T.EVENTO, T.STATUS, T.OPERACAO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = 1 AND T.EVENTO IN "
    "('S-1200', 'S-1210') ORDER BY T.CODIGOESOCIALTRANSACAO";

// The demo's RPA of Marina (third party 51, CPF 529.982.247-25) of
// 1.000,00 in 05/2025, paid on 30/05/2025 with its service lines.
class EventosTerceiroPgtoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Selecionar(fw::teste::kEmpresaDemo, fw::teste::kPeriodoDemo, "01/05/2025", "31/05/2025");
    bookkeeping::InstalarCamadaESocialReal(Contexto());
    ExecutarSQLDireto("DELETE FROM ESOCIALDADOSS1200");
    ExecutarSQLDireto("DELETE FROM ESOCIALDADOSS1210");
    ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO WHERE EVENTO IN ('S-1200', 'S-1210')");
  }
  std::string GerarTransacao() {
    auto& dm = Abrir<TnRuvDMTerceiroPgto>("TnRuvDMTerceiroPgto");
    LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOTERC", "51"}, {"COMPET", "01/05/2025"}, {"SEQ", "1"}});
    return Erro(dm, [&] { ExecutarAcaoModulo(dm, bookkeeping::kAcaoGerarTransacaoeSocial); });
  }
  std::int64_t Transacao(const char* evento) {
    auto ds = Conexao().Abrir("SELECT MAX(CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO WHERE EVENTO = :E",
                              {{"E", std::string(evento)}});
    return ds->Fields(0).EhNulo() ? 0 : ds->Fields(0).ComoInt64();
  }
  // The transaction's event generated, signed and validated by the layer,
  // then the file it is written to checked with xmllint against the same
  // official layout.
  std::string Gerar(const char* evento) {
    bookkeeping::TnControleXMLeSocial controle;
    controle.SetContexto(&Contexto());
    controle.SetCodigoEmpresa(1);
    controle.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
    const std::string xml = controle.GerarXML(Transacao(evento), evento, bookkeeping::kOperacaoInclusao);
    controle.AssinarXML(evento);
    controle.Validar();
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / ("terceiro_" + std::string(evento) + "_" +
                                                  std::to_string(::getpid()) + ".xml");
    std::ofstream(arquivo) << controle.XMLAssinado();
    const std::string comando = "xmllint --noout --schema '" + bookkeeping::LocalizarEsquema(xml) + "' '" +
                                arquivo.string() + "' > /dev/null 2>&1";
    EXPECT_EQ(std::system(comando.c_str()), 0) << controle.XMLAssinado();
    std::filesystem::remove(arquivo);
    return xml;
  }
};

// One S-1200 then one S-1210 of the third party's CPF, the payment marked;
// the remuneration's dmDev carries the proceeds and deductions with a value
// (the bases are no rubric), the payment's infoPgto its net.
TEST_P(EventosTerceiroPgtoTeste, RemuneracaoEPagamentoDoCPF) {
  ASSERT_EQ(GerarTransacao(), "");
  EXPECT_EQ(Linhas(kTransacoes), "S-1200,0,1;S-1210,0,1;");
  EXPECT_EQ(Linhas("SELECT COMPET, CPFFUNC, INDAPURACAO FROM ESOCIALDADOSS1200"), "01/05/2025,52998224725,1;");
  EXPECT_EQ(Linhas("SELECT COMPET, CPFFUNC FROM ESOCIALDADOSS1210"), "01/05/2025,52998224725;");
  EXPECT_EQ(Linhas("SELECT GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210 FROM TERCEIROPGTO WHERE "
                   "CODIGOTERC = 51"),
            "1,1;");

  const std::string remuneracao = Gerar("S-1200");
  EXPECT_THAT(remuneracao, HasSubstr("<ideTrabalhador><cpfTrab>52998224725</cpfTrab><infoComplem><nmTrab>Marina "
                                     "Desenhista</nmTrab><dtNascto>1991-08-17</dtNascto></infoComplem>"));
  EXPECT_THAT(remuneracao, HasSubstr("<dmDev><ideDmDev>TP202505-1-51</ideDmDev><codCateg>701</codCateg>"));
  EXPECT_THAT(remuneracao, HasSubstr("<codRubr>S9000</codRubr>"));
  EXPECT_THAT(remuneracao, HasSubstr("<vrRubr>1000.00</vrRubr>"));
  EXPECT_THAT(remuneracao, HasSubstr("<codRubr>S9057</codRubr>"));
  EXPECT_THAT(remuneracao, Not(HasSubstr("S9066")));
  EXPECT_THAT(remuneracao, Not(HasSubstr("S9051")));

  const std::string pagamento = Gerar("S-1210");
  EXPECT_THAT(pagamento, HasSubstr("<ideBenef><cpfBenef>52998224725</cpfBenef><infoPgto><dtPgto>2025-05-30</dtPgto>"
                                   "<tpPgto>1</tpPgto><perRef>2025-05</perRef><ideDmDev>TP202505-1-51</ideDmDev>"
                                   "<vrLiq>890.00</vrLiq></infoPgto>"));
}

// Asked again while the events wait for the transmission, nothing more is
// recorded; once they are processed, each is rectified.
TEST_P(EventosTerceiroPgtoTeste, NovamenteAguardandoOuProcessado) {
  ASSERT_EQ(GerarTransacao(), "");
  ASSERT_EQ(GerarTransacao(), "");
  EXPECT_EQ(Linhas(kTransacoes), "S-1200,0,1;S-1210,0,1;");
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.0000000000000000001' WHERE EVENTO IN "
                    "('S-1200', 'S-1210')");
  ASSERT_EQ(GerarTransacao(), "");
  EXPECT_EQ(Linhas(kTransacoes), "S-1200,8,1;S-1210,8,1;S-1200,0,4;S-1210,0,4;");
}

// A third party without CPF has no event: the action says so and records nothing.
TEST_P(EventosTerceiroPgtoTeste, TerceiroSemCPF) {
  ExecutarSQLDireto("UPDATE TERCEIRO SET CPFTERC = NULL WHERE CODIGOTERC = 51");
  EXPECT_EQ(GerarTransacao(), "CODIGOTERC: Terceiro sem CPF: o eSocial não pode ser gerado.");
  EXPECT_EQ(Linhas(kTransacoes), "");
}

class ExclusaoTerceiroPgtoTeste : public EventosTerceiroPgtoTeste {
 protected:
  std::string Excluir(const char* seq) {
    auto& dm = Abrir<TnRuvDMTerceiroPgto>("TnRuvDMTerceiroPgto");
    LocalizarRegistroUnico(dm, {{"CODIGOEMPRESA", "1"}, {"CODIGOTERC", "51"}, {"COMPET", "01/05/2025"}, {"SEQ", seq}});
    return Erro(dm, [&] {
      dm.nClientDataSet().Delete();
      dm.Gravar();
    });
  }
  // A second RPA of Marina's in 05/2025 of 500,00, paid on 30/05/2025.
  void SegundoPagamento() {
    ExecutarSQLDireto(
        "INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, CLASSIFORGAN, GPSORIGEM, "
        "DATAPGTO, VALORORIGEMGPS, CODIGOLOCALCTB, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO, "
        "GEROUTRANSACAOESOCIAL1200, GEROUTRANSACAOESOCIAL1210) VALUES (1, 51, '2025-05-01', 2, 1, '1', 1, "
        "'2025-05-30', 500.00, 1, 2, 0, '2025-05-30 09:00:00', '1', '1')");
    ExecutarSQLDireto(
        "INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, "
        "CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO) VALUES (1, 51, '2025-05-01', 2, 9000, 500.00, 0, "
        "'2025-05-30 09:00:00', 1)");
  }
};

// The only payment of the CPF deleted: its processed events are excluded
// through S-3000; scheduled ones are marked excluded.
TEST_P(ExclusaoTerceiroPgtoTeste, SemPagamentoRestanteExclui) {
  ASSERT_EQ(GerarTransacao(), "");
  ExecutarSQLDireto(
      "UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.0000000000000000001' WHERE EVENTO = 'S-1200'");
  EXPECT_EQ(Excluir("1"), "");
  EXPECT_EQ(Linhas("SELECT EVENTO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO IN ('S-1200', "
                   "'S-1210', 'S-3000') ORDER BY CODIGOESOCIALTRANSACAO"),
            "S-1200,8;S-1210,9;S-3000,0;");
  EXPECT_EQ(Linhas("SELECT D.CPFFUNC FROM ESOCIALDADOSS3000 D"), "52998224725;");
}

// Another payment of the CPF left: its processed events are rectified.
TEST_P(ExclusaoTerceiroPgtoTeste, ComPagamentoRestanteRetifica) {
  SegundoPagamento();
  ASSERT_EQ(GerarTransacao(), "");
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.0000000000000000001' WHERE EVENTO IN "
                    "('S-1200', 'S-1210')");
  EXPECT_EQ(Excluir("1"), "");
  EXPECT_EQ(Linhas(kTransacoes), "S-1200,8,1;S-1210,8,1;S-1200,0,4;S-1210,0,4;");
  const std::string remuneracao = Gerar("S-1200");
  EXPECT_THAT(remuneracao, HasSubstr("<ideDmDev>TP202505-2-51</ideDmDev>"));
  EXPECT_THAT(remuneracao, Not(HasSubstr("TP202505-1-51")));
}

// A payment never recorded for eSocial records nothing when deleted.
TEST_P(ExclusaoTerceiroPgtoTeste, PagamentoNaoEnviado) {
  EXPECT_EQ(Excluir("1"), "");
  EXPECT_EQ(Linhas("SELECT EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO IN ('S-1200', "
                   "'S-1210', 'S-3000', 'S-1298')"),
            "");
}

// A closed competence is reopened before the CPF's events are recorded again.
TEST_P(ExclusaoTerceiroPgtoTeste, CompetenciaFechadaReaberta) {
  FecharPeriodoESocial(1, fw::teste::Data("01/05/2025"));
  bookkeeping::TnRuveSocialGravarEventoS1298::ReGerarEventosPeriodicosCompetenciaCPF(
      Contexto(), 1, fw::teste::Data("01/05/2025"), "529.982.247-25", 1, "teste");
  EXPECT_EQ(Linhas("SELECT EVENTO, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND EVENTO IN ('S-1200', "
                   "'S-1210', 'S-1298') ORDER BY CODIGOESOCIALTRANSACAO"),
            "S-1298,0;S-1200,0;S-1210,0;");
}

TAVIREL_NOS_DOIS_MOTORES(EventosTerceiroPgtoTeste);
TAVIREL_NOS_DOIS_MOTORES(ExclusaoTerceiroPgtoTeste);

}  // namespace
}  // namespace nEventosTerceiroPgto_U_test
}  // namespace corvane
