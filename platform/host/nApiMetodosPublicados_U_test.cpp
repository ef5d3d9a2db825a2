#include "nApiMetodosPublicados_U.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "nApiInstancias_U.h"
#include "nApiWebNoDemoTeste_U.h"
#include "nUsuariosWeb_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMetodosCloud_U.h"
#include "platform/framework/modules/nContextoHost_U.h"

namespace nApiMetodosPublicados_U_test {

using nlohmann::json;

class MetodosPublicadosTest : public host::teste::TnApiWebNoDemo {
 protected:
  // A user holding the value on every action that needs a right.
  host::TnUsuarioWeb UsuarioCom(const std::string& valor) {
    host::TnUsuarioWeb usuario{.codigo = 2, .nome = "leitor"};
    NoContexto([&] {
      for (const fw::TnAction& action : host::api::Actions(*web_))
        if (action.ControlaDireito()) usuario.direitos[action.Nome()] = valor;
    });
    return usuario;
  }
  // A web action opening the class, or "".
  std::string ActionDaClasse(const std::string& classe) {
    std::string nome;
    NoContexto([&] {
      for (const fw::TnAction& action : host::api::Actions(*web_))
        if (nome.empty() && action.ClasseDM() == classe && host::api::NaWeb(action)) nome = action.Nome();
    });
    return nome;
  }
  std::string Portabilidades() { return Linhas("SELECT COUNT(*) FROM ESOCIALPORTABILIDADE"); }
  std::string NomeEmpresa() { return Linhas("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = 1"); }
  json Chamar(const std::string& metodo, const char* action = "actTnRuvDMeSocialPortabilidade") {
    return Api("call", {{"action", action}, {"method", metodo}});
  }
};

// The probe's reproduction: the tool button's method, called by a user who
// may only read the screen, is refused before it inserts anything; with the
// right to write it answers JSON.
TEST_P(MetodosPublicadosTest, MetodoQueGravaExigeODireitoDeGravar) {
  if (IsSkipped()) return;
  const std::string antes = Portabilidades();
  Entrar(UsuarioCom("8"));
  NoContexto([this] { web_->SetarValorExternalVar("gCodigoEmpresa", "1"); });
  const json r = Chamar("InserirContratosAjax");
  EXPECT_EQ(r["status"], 403) << r.dump();
  EXPECT_EQ(r["error"], "Sem permissão para gravar: Dados para Gerar Eventos S-2200 e S-2300 - Nova Empresa com "
                        "Informações no eSocial");
  EXPECT_EQ(Portabilidades(), antes);

  Entrar(UsuarioCom("24"));
  const json gravado = Chamar("InserirContratosAjax");
  EXPECT_EQ(gravado["state"], "done") << gravado.dump();
  EXPECT_EQ(gravado["result"], "sucesso");
}

// Every method the libraries publish, walked with a user who may only read
// and one without any right: a writing method is refused to both, a reading
// one only to the second.
TEST_P(MetodosPublicadosTest, CadaMetodoPublicadoPedeODireitoDoQueFaz) {
  if (IsSkipped()) return;
  const std::string empresa = NomeEmpresa();
  const std::map<std::string, host::TnUsuarioWeb> usuarios{{"8", UsuarioCom("8")},
                                                           {"", host::TnUsuarioWeb{.codigo = 3, .nome = "nenhum"}}};
  bool algumGrava = false;
  for (const fw::TnMetodoPublicadoCloud& m : fw::MetodosCloudPublicados()) {
    const std::string action = ActionDaClasse(m.classe);
    if (action.empty()) continue;  // a detail's, reached through its master's instance
    algumGrava = algumGrava || m.efeito == fw::TnEfeitoMetodo::Grava;
    for (const auto& [valor, usuario] : usuarios) {
      SCOPED_TRACE(m.classe + "." + m.nome + " com " + (valor.empty() ? "nenhum direito" : valor));
      Entrar(usuario);
      const json r = Chamar(m.nome, action.c_str());
      const bool recusado = r["state"] == "error" && r["status"] == 403;
      EXPECT_EQ(recusado, valor.empty() || m.efeito == fw::TnEfeitoMetodo::Grava) << r.dump();
    }
  }
  EXPECT_TRUE(algumGrava);
  EXPECT_EQ(NomeEmpresa(), empresa);
}

// What a method wrote stands only when it answered JSON.
TEST_P(MetodosPublicadosTest, ChamadaQueFalhaDesfazOQueGravou) {
  if (IsSkipped()) return;
  const std::string classe = "TnRuvDMeSocialPortabilidade";
  const auto gravar = [](fw::TnDM&) {
    fw::TnContextoHost::Atual().Conexao().Executar("UPDATE EMPRESA SET NOMEEMPRESA = 'Gravada' WHERE CODIGOEMPRESA = 1");
  };
  fw::RegistrarMetodoCloud(classe, "TstSemJson", fw::TnEfeitoMetodo::Grava, [gravar](fw::TnDM& dm, std::string_view) {
    gravar(dm);
    return std::string("gravado");
  });
  fw::RegistrarMetodoCloud(classe, "TstFalha", fw::TnEfeitoMetodo::Grava, [gravar](fw::TnDM& dm, std::string_view) {
    gravar(dm);
    throw std::runtime_error("falhou depois de gravar");
    return std::string("{}");
  });
  fw::RegistrarMetodoCloud(classe, "TstGrava", fw::TnEfeitoMetodo::Grava, [gravar](fw::TnDM& dm, std::string_view) {
    gravar(dm);
    return std::string("{\"gravado\":true}");
  });
  const std::string antes = NomeEmpresa();
  Entrar(host::TnUsuarioWeb{.codigo = 1, .nome = "admin", .administrador = true});
  EXPECT_EQ(Chamar("TstSemJson")["status"], 500);
  EXPECT_EQ(NomeEmpresa(), antes);
  const json falha = Chamar("TstFalha");
  EXPECT_EQ(falha["state"], "error");
  EXPECT_EQ(falha["error"], "falhou depois de gravar");
  EXPECT_EQ(NomeEmpresa(), antes);
  EXPECT_EQ(Chamar("TstGrava")["result"], json({{"gravado", true}}));
  EXPECT_EQ(NomeEmpresa(), "Gravada;");
  for (const char* nome : {"TstSemJson", "TstFalha", "TstGrava"}) fw::DesregistrarMetodoCloud(classe, nome);
}

TAVIREL_NOS_DOIS_MOTORES(MetodosPublicadosTest);

}  // namespace nApiMetodosPublicados_U_test
