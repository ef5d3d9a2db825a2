#include "nRuvDPConsultaReciboPortaleSocial_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/report/testsupport/nNavegadorFalso_U.h"

namespace corvane {
namespace nRuvDPConsultaReciboPortaleSocial_U_test {

using namespace fw;
using namespace report;
using namespace bookkeeping;
using namespace fw::teste;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr const char* kPortal = "https://portal.teste";
constexpr const char* kLogin = "https://login.teste";
constexpr const char* kSSO = "https://sso.teste";

constexpr const char* kCPFA = "52998224725";
constexpr const char* kCPFB = "11144477735";
constexpr const char* kReciboA = "1.2.0000000000000000101";
constexpr const char* kReciboB = "1.2.0000000000000000102";

// The portal as the walk sees it: each worker's event pages (in groups
// under their marker) and what each page notifies.
struct TnPortalSimulado {
  std::map<std::string, std::string> links;    // CPF -> "Original|/a|/b|" as the collection notifies it
  std::map<std::string, std::string> paginas;  // path -> the data notification
  std::vector<std::string> pesquisados;        // CPFs searched
  std::string cnpjProcurador;
  std::string cpfAtual;
  std::string paginaAtual;

  void Preparar(report::teste::TnNavegadorFalso& n) {
    n.aoScript = [this](const std::string& s, report::teste::TnNavegadorFalso& nav) { Responder(s, nav); };
  }
  void Responder(const std::string& s, report::teste::TnNavegadorFalso& nav) {
    const std::string portal = kPortal;
    if (!nav.visitados.empty()) paginaAtual = nav.visitados.back();
    std::smatch m;
    if (s.find("#login-acoes") != std::string::npos) {
      nav.Carregar(std::string(kSSO) + "/login?client_id=esocial");
    } else if (s.find("#cert-digital") != std::string::npos) {
      nav.Carregar(portal + "/portal/Home/Inicial");
    } else if (s.find(".alterar-perfil") != std::string::npos) {
      nav.Carregar(portal + "/portal/Home/Index?trocarPerfil=true");
    } else if (std::regex_search(s, m, std::regex("#procuradorCnpj'\\)\\.val\\(\"([^\"]*)\""))) {
      cnpjProcurador = m[1];
      nav.Carregar(portal + "/portal/Home/Inicial");
    } else if (s.find("Gestão de Empregados") != std::string::npos) {
      nav.Carregar(portal + "/portal/Trabalhador/ConsultaCompleto");
    } else if (s.find("SUCESSO_ABERTURA_PAGINA_CONSULTA_CPF") != std::string::npos) {
      nav.Notificar("SUCESSO_ABERTURA_PAGINA_CONSULTA_CPF");
    } else if (std::regex_search(s, m, std::regex("filtro: \"(\\d+)\""))) {
      cpfAtual = m[1];
      pesquisados.push_back(cpfAtual);
      if (links.count(cpfAtual))
        nav.Carregar(portal + "/portal/Trabalhador/ConsultaCompleto");
      else
        nav.Notificar("CPF_NAO_ENCONTRADO|" + cpfAtual);
    } else if (s.find(".iconClosed") != std::string::npos) {
      nav.Notificar("PEGOU_LINKS_DESTE_EMPREGADO|" + links[cpfAtual]);
    } else if (s.find("external.Notificar(['DADOS") != std::string::npos) {
      const std::string caminho = paginaAtual.substr(portal.size());
      if (paginas.count(caminho)) nav.Notificar(paginas[caminho]);
    }
  }
};

std::string Admissao(const std::string& recibo, const std::string& cpf) {
  return "DADOSADMISSAO|" + recibo + "|" + cpf + "|MARIA|NULL|01/03/2024|15/03/2024";
}

class ConsultaReciboPortalTeste : public fw::teste::TnTesteModulo {
 protected:
  static constexpr int kPrimeiro = 9001;

  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"ESOCIALCONSULTARECIBO"});
  }
  // A contract of the demo company in the test's range, with its person.
  void Contrato(int codigo, const std::string& cpf, std::optional<TnData> demissao = {}, int pessoa = 0) {
    const int codigoPessoa = pessoa ? pessoa : codigo;
    if (!pessoa) Semear("FUNCPESSOA", {{"CODIGOFUNCPESSOA", codigoPessoa}, {"NOMEFUNC", "TESTE"}, {"CPFFUNC", cpf}});
    std::map<std::string, TnValor> c = {{"CODIGOEMPRESA", 1},
                                        {"CODIGOFUNCCONTR", codigo},
                                        {"MATRICULAESOCIAL", "P" + std::to_string(codigo)},
                                        {"CODIGOFUNCPESSOA", codigoPessoa}};
    if (demissao) c["DATADEM"] = *demissao;
    Semear("FUNCCONTRATO", c);
  }
  TnRuvDPConsultaReciboPortaleSocial& Walk(const std::string& acoes = "GestaoEmpregados;") {
    auto& walk = Abrir<TnRuvDPConsultaReciboPortaleSocial>("TnRuvDPConsultaReciboPortaleSocial");
    walk.SetEnderecos({kPortal, kLogin, kSSO});
    walk.SetCodigoEmpresa(1);
    dados_ = CriarDadosEventosPortal(1);
    walk.SetDadosEventos(&dados_);
    walk.DefinirParametro("pCodigoEmpresa", "1");
    walk.DefinirParametro("pCodigoFuncContr", "9001-9099");
    walk.DefinirParametro("pDataInicial", "01/01/2024");
    walk.DefinirParametro("pAcoes", acoes);
    return walk;
  }
  void Percorrer(TnRuvDPConsultaReciboPortaleSocial& walk) {
    walk.CriarNavegador();
    walk.ExecutarProcesso();
    walk.ExibirModal();
  }
  bookkeeping::TnConsultaPortaleSocial& Consulta(const std::string& referencia) {
    for (auto& [chave, objeto] : dados_)
      if (chave == referencia) return dynamic_cast<bookkeeping::TnConsultaPortaleSocial&>(*objeto);
    throw std::logic_error(referencia);
  }
  static std::string Valor(const bookkeeping::TnConsultaPortaleSocial::TnLinha& linha, const std::string& coluna) {
    for (const auto& v : linha)
      if (v.coluna == coluna) return v.texto;
    return "(ausente)";
  }

  TnPortalSimulado portal_;
  TnDadosEventosPortal dados_;
};

// Terminated before the initial date, the zero CPF and CPFs of another
// length are not searched; a CPF of two contracts is searched once.
TEST_P(ConsultaReciboPortalTeste, FilaDeCPFs) {
  Contrato(9001, "529.982.247-25");
  Contrato(9002, "529.982.247-25", {}, 9001);  // the same person again
  Contrato(9003, "111.444.777-35", TnData::DeAnoMesDia(2024, 1, 1));
  Contrato(9004, "222.333.444-05", TnData::DeAnoMesDia(2023, 12, 31));
  Contrato(9005, "000.000.000-00");
  Contrato(9006, "5299822472");
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal_.Preparar(n); });
  auto& walk = Walk();
  Percorrer(walk);
  EXPECT_THAT(portal_.pesquisados, ElementsAre(kCPFB, kCPFA));
  EXPECT_TRUE(walk.FinalizouImportacao());
  // The log shows the queue with the CPFs masked.
  EXPECT_THAT(walk.LinhasLog(), testing::Contains("CPFs: ***.***.***-35;***.***.***-25;"));
  for (const std::string& linha : walk.LinhasLog()) EXPECT_THAT(linha, Not(HasSubstr(kCPFA)));
}

// The action queue decides the profile switch; the CNPJ goes formatted.
TEST_P(ConsultaReciboPortalTeste, PerfilDeProcuradorSoQuandoNaFila) {
  struct Caso {
    const char* acoes;
    bool trocaPerfil;
  };
  for (const Caso& caso : {Caso{"GestaoEmpregados;", false}, Caso{"SelecionaOutorga;GestaoEmpregados;", true}}) {
    portal_ = {};
    report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal_.Preparar(n); });
    auto& walk = Walk(caso.acoes);
    Percorrer(walk);
    EXPECT_TRUE(walk.FinalizouImportacao()) << caso.acoes;
    const auto& visitados = instalacao.Navegador().visitados;
    EXPECT_EQ(visitados.front(), std::string(kLogin) + "/login.aspx");
    EXPECT_EQ(!portal_.cnpjProcurador.empty(), caso.trocaPerfil) << caso.acoes;
    if (caso.trocaPerfil) {
      EXPECT_EQ(portal_.cnpjProcurador, FormatarInscrFederal(tifCNPJ, eSocialRuv().PegarCFGEmpresa(1).inscrFederal));
    }
    EXPECT_TRUE(instalacao.Navegador().fechadoPeloProcesso);
  }
}

// The links of a worker: markers set the complement, equal paths are visited
// once, termination pages are not read, a worker without links ends at once.
TEST_P(ConsultaReciboPortalTeste, PercorreOsLinksDoTrabalhador) {
  Contrato(9001, "529.982.247-25");
  Contrato(9002, "111.444.777-35");
  portal_.links[kCPFA] = "Original|/portal/Admissao/AdmissaoCompleto/Visualizar?id=1|"
                         "/portal/Desligamento/DesligamentoCompleto?id=2|"
                         "/portal/Admissao/AdmissaoCompleto/Visualizar?id=1|"
                         "Retificado|/portal/Admissao/AdmissaoCompleto/Visualizar?id=3|undefined|";
  portal_.links[kCPFB] = "";
  portal_.paginas["/portal/Admissao/AdmissaoCompleto/Visualizar?id=1"] = Admissao(kReciboA, "529.982.247-25");
  portal_.paginas["/portal/Admissao/AdmissaoCompleto/Visualizar?id=3"] = Admissao(kReciboB, "529.982.247-25");
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal_.Preparar(n); });
  auto& walk = Walk();
  Percorrer(walk);
  EXPECT_TRUE(walk.FinalizouImportacao());
  const auto& visitados = instalacao.Navegador().visitados;
  EXPECT_EQ(std::count(visitados.begin(), visitados.end(),
                       std::string(kPortal) + "/portal/Admissao/AdmissaoCompleto/Visualizar?id=1"),
            1);
  const auto& linhas = Consulta("ADMISSAO").Linhas();
  ASSERT_EQ(linhas.size(), 2u);
  EXPECT_EQ(Valor(linhas[0], "RECIBO"), kReciboA);
  EXPECT_EQ(Valor(linhas[0], "COMPLEMENTO"), "Original");
  EXPECT_EQ(Valor(linhas[1], "RECIBO"), kReciboB);
  EXPECT_EQ(Valor(linhas[1], "COMPLEMENTO"), "Retificado");
  // Termination pages are opened and left without a script of their own.
  EXPECT_THAT(portal_.pesquisados, ElementsAre(kCPFB, kCPFA));
  for (const std::string& linha : walk.LinhasLog()) EXPECT_THAT(linha, Not(HasSubstr("MARIA")));
}

// A data row without a marker before its link carries "Original"; a row the
// page sends with a bad CPF or date is refused with the add message and the
// walk goes on.
TEST_P(ConsultaReciboPortalTeste, LinhasRecusadasNaoParamOPercurso) {
  Contrato(9001, "529.982.247-25");
  portal_.links[kCPFA] = "/portal/Admissao/AdmissaoCompleto/Visualizar?id=1|"
                         "/portal/Admissao/AdmissaoCompleto/Visualizar?id=2|"
                         "/portal/Afastamento/Visualizar?id=3|"
                         "/portal/Admissao/AdmissaoCompleto/Visualizar?id=4|";
  portal_.paginas["/portal/Admissao/AdmissaoCompleto/Visualizar?id=1"] = Admissao(kReciboA, "529.982.247-26");
  portal_.paginas["/portal/Admissao/AdmissaoCompleto/Visualizar?id=2"] =
      "DADOSADMISSAO|" + std::string(kReciboA) + "|529.982.247-25|MARIA|NULL|32/01/2024|15/03/2024";
  portal_.paginas["/portal/Afastamento/Visualizar?id=3"] =
      "DADOSAFASTAMENTO|AFASTAMENTO|" + std::string(kReciboB) + "|Doença|10/01/2024|NULL|MARIA|15/01/2024";
  portal_.paginas["/portal/Admissao/AdmissaoCompleto/Visualizar?id=4"] = Admissao(kReciboA, "529.982.247-25");
  auto& roteiro = Responder();
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) { portal_.Preparar(n); });
  auto& walk = Walk();
  Percorrer(walk);
  EXPECT_TRUE(walk.FinalizouImportacao());
  ASSERT_EQ(Consulta("ADMISSAO").Linhas().size(), 1u);
  EXPECT_EQ(Valor(Consulta("ADMISSAO").Linhas()[0], "COMPLEMENTO"), "Original");
  ASSERT_EQ(Consulta("AFASTAMENTO").Linhas().size(), 1u);
  std::vector<std::string> mostradas;
  for (const auto& m : roteiro.Mensagens()) mostradas.push_back(m.texto);
  ASSERT_EQ(mostradas.size(), 2u);
  EXPECT_THAT(mostradas[0], testing::StartsWith("Ocorreu o seguinte erro ao adicionar os dados de ADMISSAO\rCPF inválido"));
  EXPECT_THAT(mostradas[1], testing::StartsWith("Ocorreu o seguinte erro ao adicionar os dados de ADMISSAO\rData inválida"));
}

// The person closing the form ends the walk unfinished.
TEST_P(ConsultaReciboPortalTeste, FormularioFechadoAntesDoFim) {
  Contrato(9001, "529.982.247-25");
  portal_.links[kCPFA] = "/portal/Admissao/AdmissaoCompleto/Visualizar?id=1|/portal/Afastamento/X?id=2|";
  portal_.paginas["/portal/Admissao/AdmissaoCompleto/Visualizar?id=1"] = Admissao(kReciboA, "529.982.247-25");
  report::teste::TnInstalacaoNavegadorFalso instalacao([&](report::teste::TnNavegadorFalso& n) {
    portal_.Preparar(n);
    n.fecharEm = [](const std::string& endereco) { return endereco.find("/portal/Afastamento/") != std::string::npos; };
  });
  auto& walk = Walk();
  Percorrer(walk);
  EXPECT_FALSE(walk.FinalizouImportacao());
  EXPECT_FALSE(instalacao.Navegador().fechadoPeloProcesso);
  EXPECT_EQ(Consulta("ADMISSAO").Linhas().size(), 1u);
}

// Without a browser installed the walk does not start and sends nothing.
TEST_P(ConsultaReciboPortalTeste, SemNavegadorNaoComeca) {
  Contrato(9001, "529.982.247-25");
  auto& walk = Walk();
  EXPECT_EQ(Erro([&] { walk.ExecutarProcesso(); }), kMsgNavegadorPortalIndisponivel);
  EXPECT_FALSE(walk.TemNavegador());
}

TEST(RetirarDaFilaTeste, TiraOItemETodasAsSuasRepeticoes) {
  struct Caso {
    const char* fila;
    const char* item;
    const char* resto;
  };
  const Caso casos[] = {
      {"", "", ""},
      {"a;b;a;c", "a", "b;c;"},
      {"12;112;12;", "12", "112;"},  // only whole items go
      {";", "", ""},
      {"x", "x", ""},
  };
  for (const Caso& c : casos) {
    std::string fila = c.fila;
    EXPECT_EQ(RetirarDaFila(fila), c.item) << c.fila;
    EXPECT_EQ(fila, c.resto) << c.fila;
  }
}

TAVIREL_NOS_DOIS_MOTORES(ConsultaReciboPortalTeste);

}  // namespace
}  // namespace nRuvDPConsultaReciboPortaleSocial_U_test
}  // namespace corvane
