// The XML step on fixtures of scheduled transactions, with stand-in writers
// for the events it meets (a valid, unsigned employer event with its own
// Id each) and the company's certificate: which rows it takes, its batches,
// a transaction that cannot be made, the stored pieces and the diagnostic
// dump; and the company loops of the generation step processes.
#include "nGeracaoXMLEvento_U.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "nDPPassosGeracao_U.h"
#include "nSqlGeracaoXMLEvento_U.h"
#include "platform/bookkeeping/nCatalogoEventos_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nSqleSocialEventosLote_U.h"
#include "platform/bookkeeping/testsupport/nEscritoresTeste_U.h"
#include "platform/bookkeeping/testsupport/nTransacaoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nDeclaracoesFonteTeste_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace ostrel {
namespace nGeracaoXMLEvento_U_test {
namespace {

namespace fs = std::filesystem;

constexpr int kEmpresa = 1;

std::string PastaTesteXML() {
  static const std::string pasta = (fs::path(::testing::TempDir()) / ("geracaoxml_" + std::to_string(::getpid()))).string();
  fs::create_directories(pasta);
  return pasta;
}

class GeracaoXMLEventoTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    ::setenv("TAVIREL_CHAVE_LOCAL", (PastaTesteXML() + "/chave_" + std::to_string(TipoCon())).c_str(), 1);
    escritores_ = std::make_unique<bookkeeping::teste::TnEscritoresSubstitutos>(
        std::vector<std::string>{"S-2200", "S-1200", "S-2230"});
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALXML");
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAORETORNO");
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALTRANSACAO");
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALCERTIFICADO");
    fw::ExecutarSQLDireto("DELETE FROM ESOCIALCFG WHERE CODIGOEMPRESA = 1");
    bookkeeping::teste::InserirConfiguracaoESocial(Contexto().Conexao(), kEmpresa);
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
  }
  void TearDown() override {
    escritores_.reset();
    fw::ModosHost(Contexto()).opcoes.modoDiagnostico = false;
    ::unsetenv("TAVIREL_CHAVE_LOCAL");
    fw::teste::TnTesteModulo::TearDown();
  }
  void GravarCertificado() {
    bookkeeping::teste::GravarCertificadoTeste(Contexto().Conexao(), kEmpresa,
                                               PastaTesteXML() + "/" + std::to_string(TipoCon()));
  }
  void Agendar(std::int64_t codigo, const std::string& evento, int status = 0) {
    bookkeeping::teste::InserirTransacao(Contexto().Conexao(), kEmpresa, codigo, evento, status);
  }
  void Competencia(std::int64_t codigo, int mes) {
    fw::ExecutarSQLDireto(
        "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO) "
        "VALUES (:E, :T, :C, :F, 1)",
        {{"E", kEmpresa},
         {"T", fw::TnValor(codigo)},
         {"C", fw::TnData::DeAnoMesDia(2024, mes, 1)},
         {"F", std::to_string(10000000000LL + codigo)}});
  }
  std::vector<std::size_t> Rodar() {
    TnGeracaoXMLEvento passo;
    passo.SetCodigoEmpresa(kEmpresa);
    passo.SetEscrituracao(kEscrituracaoESocial);
    passo.SetTipoAmbiente(bookkeeping::TnAmbienteTransacao::amProducaoRestrita);
    passo.Processar();
    return passo.TamanhosLotes();
  }
  std::string Status(std::int64_t codigo) {
    return Linhas("SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " +
                  std::to_string(codigo));
  }

  std::unique_ptr<bookkeeping::teste::TnEscritoresSubstitutos> escritores_;
};

// A scheduled row whose XML row holds no XML and one without an XML row are
// pending; one whose XML is stored, one of another status and one of an
// event without precedence are not.
TEST_P(GeracaoXMLEventoTeste, TransacoesPendentes) {
  Agendar(10, "S-2200");
  Agendar(11, "S-2200");
  Agendar(12, "S-2200");
  Agendar(13, "S-2200", 3);
  Agendar(14, "S-9999");
  fw::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO) VALUES (1, 10)");
  bookkeeping::GravarXMLTransacao(Contexto().Conexao(), kEmpresa, 12, "<a/>");
  auto ds = fw::ExecutarSQL(TnSqlGeracaoXMLEvento::PegarSqlGeracaoXMLEvento(),
                            {{"CODIGOEMPRESA", kEmpresa}, {"ESCRITURACAO", 1}, {"TIPOAMBIENTE", 2}});
  std::string codigos;
  for (ds->First(); !ds->Eof(); ds->Next()) codigos += ds->FieldByName("CODIGOESOCIALTRANSACAO").Valor().ComoString() + ";";
  EXPECT_EQ(codigos, "10;11;");
  EXPECT_EQ(ds->Fields(7).Nome(), "COMPET");
}

// Batches: 50, 50 and 20 of one kind; two competences of S-1200 never meet;
// a kind changes the batch.
TEST_P(GeracaoXMLEventoTeste, LotesPorEventoECompetencia) {
  GravarCertificado();
  struct Caso {
    const char* nome;
    std::function<void()> semear;
    std::vector<std::size_t> lotes;
  };
  const Caso casos[] = {
      {"120 S-2200", [&] { for (int i = 1; i <= 120; ++i) Agendar(1000 + i, "S-2200"); }, {50, 50, 20}},
      {"S-1200 de duas competências",
       [&] {
         for (int i = 1; i <= 10; ++i) {
           Agendar(2000 + i, "S-1200");
           Competencia(2000 + i, i % 2 == 0 ? 5 : 6);
         }
       },
       {5, 5}},
      {"dois eventos", [&] { Agendar(3001, "S-2200"); Agendar(3002, "S-2230"); }, {1, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    c.semear();
    EXPECT_EQ(Rodar(), c.lotes);
    EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAO T WHERE T.STATUS = 0 AND NOT EXISTS (SELECT 1 FROM "
                     "ESOCIALXML X WHERE X.CODIGOEMPRESA = T.CODIGOEMPRESA AND X.CODIGOESOCIALTRANSACAO = "
                     "T.CODIGOESOCIALTRANSACAO AND X.XML IS NOT NULL)"),
              "0;");
    EXPECT_EQ(Rodar(), std::vector<std::size_t>{});
  }
}

// An empty XML and a signing failure: status 6, the formatted occurrence
// and no XML; the others of the batch stay scheduled with their signed XML.
TEST_P(GeracaoXMLEventoTeste, FalhasPorTransacao) {
  Agendar(21, "S-2200");
  Agendar(22, "S-2200");
  Agendar(23, "S-2200");
  escritores_->semXML = {22};
  // Without a certificate the signing fails for every event with XML.
  Rodar();
  EXPECT_EQ(Status(21), "6;");
  EXPECT_EQ(Status(22), "6;");
  EXPECT_EQ(Linhas("SELECT CODIGOESOCIALTRANSACAO, CODIGOOCORRENCIA, TIPO, MENSAGEMUSUARIO FROM "
                   "ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = 22"),
            std::string("22,0,1,Ocorreu um erro ao Gerar XML Evento. Erro: ") + kMsgXMLEventoVazio + ".;");
  EXPECT_EQ(Linhas("SELECT MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = 21"),
            "Ocorreu um erro ao Assinar XML Evento. Erro: A empresa 1 não tem certificado digital configurado para o "
            "evento S-2200..;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALXML"), "0;");

  fw::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 0");
  GravarCertificado();
  Rodar();
  EXPECT_EQ(Status(21) + Status(22) + Status(23), "0;6;0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = 22"), "1;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO = 22"), "0;");
  for (std::int64_t codigo : {21, 23}) {
    const std::string xml = bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, codigo);
    EXPECT_TRUE(bookkeeping::XmlComAssinatura(xml)) << codigo;
    EXPECT_NO_THROW(bookkeeping::ValidarXMLEvento(Contexto(), xml));
  }
}

// The EFD-Reinf step makes its transactions' events with the layer's
// writers, signed and validated, and leaves the eSocial ones alone; an event
// its data cannot make (an R-1000 without the taxpayer's contact) waits in 6
// with the writer's reason.
TEST_P(GeracaoXMLEventoTeste, EFDReinfPelosEscritoresDaEscrituracao) {
  Agendar(30, "R-2098");
  Agendar(31, "R-4099");
  Agendar(32, "R-1000");
  Agendar(33, "S-2200");
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALDADOSR2098");
  fw::ExecutarSQLDireto("DELETE FROM ESOCIALDADOSR4099");
  fw::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSR2098 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPETENCIA) "
                        "VALUES (1, 30, '2025-03-01')");
  fw::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSR4099 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPETENCIA, "
                        "INDICATIVOEVENTO) VALUES (1, 31, '2025-03-01', 1)");
  fw::ExecutarSQLDireto("UPDATE ESOCIALCFG SET CLASSIFTRIB = 99 WHERE CODIGOEMPRESA = 1");
  bookkeeping::eSocialRuv(Contexto()).Recarregar();
  GravarCertificado();
  TnGeracaoXMLEvento passo;
  passo.SetCodigoEmpresa(kEmpresa);
  passo.SetEscrituracao(kEscrituracaoReinf);
  passo.SetTipoAmbiente(bookkeeping::TnAmbienteTransacao::amProducaoRestrita);
  passo.Processar();
  EXPECT_EQ(Status(30) + Status(31) + Status(32) + Status(33), "0;0;6;0;");
  const std::string reabertura = bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, 30);
  EXPECT_NE(reabertura.find("<evtReabreEvPer id=\"ID1"), std::string::npos) << reabertura;
  EXPECT_NE(reabertura.find("<perApur>2025-03</perApur>"), std::string::npos) << reabertura;
  const std::string fechamento = bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, 31);
  EXPECT_NE(fechamento.find("<infoFech><fechRet>1</fechRet></infoFech>"), std::string::npos) << fechamento;
  for (const std::string& xml : {reabertura, fechamento}) {
    EXPECT_TRUE(bookkeeping::XmlComAssinatura(xml));
    EXPECT_NO_THROW(bookkeeping::ValidarXMLEvento(Contexto(), xml));
  }
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO IN (32, 33)"), "0;");
  const std::string motivo =
      Linhas("SELECT MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO WHERE CODIGOESOCIALTRANSACAO = 32");
  EXPECT_NE(motivo.find("Ocorreu um erro ao Gerar XML Evento. Erro: Empresa 1, evento R-1000: campo "
                        "ESOCIALCFG.CPFCONTATOREINF"),
            std::string::npos)
      << motivo;
}

// The EFD-Reinf step's controller writes in the company's EFD-Reinf layout
// (ESOCIALCFG.VERSAOLEIAUTEREINF as typed), the current one when none is set.
TEST_P(GeracaoXMLEventoTeste, ControleDaEFDReinfNoLeiauteDaEmpresa) {
  for (const auto& [configurada, pasta] : {std::pair<const char*, const char*>{"2.01.01", "v2_01_01"},
                                           std::pair<const char*, const char*>{"", "v2_01_02"}}) {
    SCOPED_TRACE(configurada);
    fw::ExecutarSQLDireto("UPDATE ESOCIALCFG SET VERSAOLEIAUTEREINF = :V WHERE CODIGOEMPRESA = 1",
                          {{"V", std::string(configurada)}});
    bookkeeping::eSocialRuv(Contexto()).Recarregar();
    auto controle = CriarControleXMLPasso(kEmpresa, kEscrituracaoReinf);
    auto* reinf = dynamic_cast<bookkeeping::TnControleXMLEFDReinf*>(controle.get());
    ASSERT_NE(reinf, nullptr);
    EXPECT_EQ(reinf->VersaoLeiaute(), pasta);
  }
}

// A compressed XML of 25000 characters goes as a first piece and two
// appended ones, into a row that existed and into one that did not, and
// reads back unchanged.
TEST_P(GeracaoXMLEventoTeste, PedacosDoXML) {
  Agendar(31, "S-2200");
  Agendar(32, "S-2200");
  fw::ExecutarSQLDireto("INSERT INTO ESOCIALXML (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, XML) VALUES (1, 31, 'velho')");
  std::mt19937 gerador(7);
  std::string xml = "<x>";
  while (bookkeeping::CompactarXML(xml + "</x>").size() < 25000)
    for (int i = 0; i < 500; ++i) xml += static_cast<char>('a' + gerador() % 26);
  xml += "</x>";
  std::string compactado = bookkeeping::CompactarXML(xml);
  compactado.resize(25000);
  for (std::int64_t codigo : {31, 32}) {
    fw::TConvBlockCommand bloco(Contexto().Conexao());
    EXPECT_EQ(bookkeeping::TnSqleSocialEventosLote::EnfileirarXMLEmPedacos(bloco, kEmpresa, codigo, compactado), 3u);
    Contexto().Conexao().StartTransaction(1);
    bloco.ExecutarTodos();
    Contexto().Conexao().Commit(1);
    EXPECT_EQ(fw::PegarValorCampo("ESOCIALXML", "XML", "CODIGOESOCIALTRANSACAO = :T", {{"T", codigo}}).ComoString(),
              compactado);
  }
  fw::TConvBlockCommand bloco(Contexto().Conexao());
  bookkeeping::TnSqleSocialEventosLote::EnfileirarXMLTransacao(bloco, kEmpresa, 32, xml);
  bloco.ExecutarTodos();
  EXPECT_EQ(bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, 32), xml);
}

// A scheduled end of the demo director's contract (S-2399, a worker without
// employment bond) is made by its own writer from the termination row its
// key names, and stored signed.
TEST_P(GeracaoXMLEventoTeste, TerminoDoDiretorPeloEscritorDoEvento) {
  // The key table, the contract and the termination are Corvane's, which this program does not load.
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/esocial/registry", "ESOCIALDADOSS2399", "keytables.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/employee", "FUNCPESSOA", "pessoa.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/registries/employee", "FUNCCONTRATO", "contrato.tbl");
  fw::teste::RegistrarDeclaracoesDoFonte("corvane/terminations", "RESCISAO", "rescisao.tbl");
  GravarCertificado();
  fw::teste::InserirLinhaMinima(Contexto().Conexao(), "RESCISAO",
                                {{"CODIGOEMPRESA", kEmpresa}, {"CODIGOFUNCCONTR", 50}, {"COMPLEMENTAR", 1},
                                 {"CODIGOCAUSA", 2}, {"DATARESC", fw::TnValor(fw::TnData::DeAnoMesDia(2025, 5, 31))}});
  Agendar(51, "S-2399");
  fw::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS2399 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                        "COMPLEMENTAR) VALUES (1, 51, 50, 1)");
  Rodar();
  EXPECT_EQ(Status(51), "0;") << Linhas("SELECT MENSAGEMUSUARIO FROM ESOCIALTRANSACAORETORNO WHERE "
                                        "CODIGOESOCIALTRANSACAO = 51");
  const std::string xml = bookkeeping::LerXMLTransacao(Contexto().Conexao(), kEmpresa, 51);
  EXPECT_NE(xml.find("<ideTrabSemVinculo><cpfTrab>16180339805</cpfTrab><matricula>DEMO0050</matricula>"
                     "</ideTrabSemVinculo><infoTSVTermino><dtTerm>2025-05-31</dtTerm></infoTSVTermino>"),
            std::string::npos)
      << xml;
  EXPECT_TRUE(bookkeeping::XmlComAssinatura(xml));
  EXPECT_NO_THROW(bookkeeping::ValidarXMLEvento(Contexto(), xml));
}

// With the diagnostic switch on, every generated event is written to the
// context's own temporary folder, owner only.
TEST_P(GeracaoXMLEventoTeste, DespejoDiagnostico) {
  GravarCertificado();
  fw::ModosHost(Contexto()).opcoes.modoDiagnostico = true;
  Agendar(41, "S-2200");
  Rodar();
  const fs::path arquivo = TnGeracaoXMLEvento::PastaDiagnostico() / "41.xml";
  ASSERT_TRUE(fs::exists(arquivo));
  std::ifstream entrada(arquivo);
  const std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  EXPECT_NE(texto.find("evtInfoEmpregador"), std::string::npos);
  EXPECT_EQ(fs::status(TnGeracaoXMLEvento::PastaDiagnostico()).permissions() & (fs::perms::group_all | fs::perms::others_all),
            fs::perms::none);
  EXPECT_EQ(Status(41), "0;");
}

// Every database holds the official precedence: one row per event of the
// catalogue that is sent, each catalogue predecessor lower (the closing a
// reopening follows aside), S-1298 first among the periodic.
TEST_P(GeracaoXMLEventoTeste, PrecedenciaOficial) {
  std::map<std::string, int> ordem;
  auto ds = fw::ExecutarSQL("SELECT ESCRITURACAO, EVENTO, ORDEM FROM ESOCIALPRECED");
  for (ds->First(); !ds->Eof(); ds->Next())
    ordem[ds->Fields(0).Valor().ComoString() + ds->Fields(1).Valor().ComoString()] = ds->Fields(2).Valor().ComoInteger();
  auto chave = [](const bookkeeping::TnEventoCatalogo& e) {
    return std::to_string(static_cast<int>(e.escrituracao)) + std::string(e.codigo);
  };
  for (const auto& e : bookkeeping::CatalogoEventos()) {
    SCOPED_TRACE(std::string(e.codigo));
    if (e.tipo == bookkeeping::TnTipoEvento::Totalizador) {
      EXPECT_EQ(ordem.count(chave(e)), 0u);
      continue;
    }
    ASSERT_EQ(ordem.count(chave(e)), 1u);
    for (std::string_view p : e.predecessores) {
      if ((e.codigo == "S-1298" && p == "S-1299") || (e.codigo == "R-2098" && p == "R-2099")) continue;
      const auto& anterior = bookkeeping::EventoCatalogo(p);
      EXPECT_LT(ordem[chave(anterior)], ordem[chave(e)]) << p;
    }
  }
  for (const char* periodico : {"S-1200", "S-1210", "S-1299"}) EXPECT_LT(ordem["1S-1298"], ordem[std::string("1") + periodico]);
  EXPECT_GT(ordem["1S-1299"], ordem["1S-1210"]);
}

TAVIREL_NOS_DOIS_MOTORES(GeracaoXMLEventoTeste);

}  // namespace
}  // namespace nGeracaoXMLEvento_U_test
}  // namespace ostrel
