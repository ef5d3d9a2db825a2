#include "nSelecaoUsuario_U.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMenu_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMSelecao_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/values/nLog_U.h"

namespace host {

namespace {

constexpr const char* kSenderSelecao = "Seleção";

}  // namespace

// The choice as the selection keeps it once confirmed, typed.
fw::TnEscolhaSelecao EscolhaConfirmada(fw::TnDMSelecao& selecao) {
  fw::TnEscolhaSelecao escolha;
  selecao.PegarValor("CodigoEmpresa", escolha.empresa);
  selecao.PegarValor("CodigoPerCalculo", escolha.periodo);
  selecao.PegarValor("Compet_MAIORIGUAL", escolha.competDe);
  selecao.PegarValor("Compet_MENORIGUAL", escolha.competAte);
  return escolha;
}

namespace {

// The competence range the header shows with the selection: "Competências:
// 01/2025 a 12/2025"; empty while either end is unset.
std::string TextoCompetencias(const fw::TnEscolhaSelecao& escolha) {
  const auto mes = [](const fw::TnValor& v) -> std::string {
    if (v.EhNulo()) return {};
    try {
      return v.ComoData().ParaTextoMesAno();
    } catch (const std::exception&) {
      return {};
    }
  };
  const std::string de = mes(escolha.competDe), ate = mes(escolha.competAte);
  return de.empty() || ate.empty() ? std::string() : "Competências: " + de + " a " + ate;
}

void GuardarSelecaoUmaVez(fw::TnDMConexao& conexao, int codigoUsuario, const fw::TnEscolhaSelecao& escolha) {
  fw::TnParametros linha;
  linha.Adicionar("USUARIO", codigoUsuario)
      .Tipado("EMPRESA", escolha.empresa, fw::TnTipoCampo::SmallInt)
      .Tipado("PERIODO", escolha.periodo, fw::TnTipoCampo::SmallInt)
      .Tipado("DE", escolha.competDe.EhNulo() ? fw::TnValor() : fw::TnValor(escolha.competDe.ComoData()),
              fw::TnTipoCampo::Date)
      .Tipado("ATE", escolha.competAte.EhNulo() ? fw::TnValor() : fw::TnValor(escolha.competAte.ComoData()),
              fw::TnTipoCampo::Date);
  conexao.StartTransaction();
  try {
    conexao.Executar("DELETE FROM USUARIOSELECAO WHERE CODIGOUSUARIO = :USUARIO", {{"USUARIO", codigoUsuario}});
    conexao.Executar(
        "INSERT INTO USUARIOSELECAO (CODIGOUSUARIO, CODIGOEMPRESA, CODIGOPERCALCULO, COMPETINICIAL, COMPETFINAL) "
        "VALUES (:USUARIO, :EMPRESA, :PERIODO, :DE, :ATE)",
        linha);
    conexao.Commit();
  } catch (...) {
    conexao.RollBack();
    throw;
  }
}

}  // namespace

// Two sign-ins of one user at once write the same row: the one that loses
// the race (Firebird's update conflict, PostgreSQL's duplicate key) writes
// again over what the other committed, in a transaction of its own.
void GuardarSelecao(fw::TnDMConexao& conexao, int codigoUsuario, const fw::TnEscolhaSelecao& escolha) {
  constexpr int kTentativas = 5;
  for (int tentativa = 1;; ++tentativa) {
    try {
      return GuardarSelecaoUmaVez(conexao, codigoUsuario, escolha);
    } catch (const fw::EnBancoDados&) {
      if (tentativa == kTentativas || conexao.NivelTransacao() > 0) throw;
      std::this_thread::sleep_for(std::chrono::milliseconds(20 * tentativa));
    }
  }
}

std::string ConfirmarSelecao(fw::TnContextoHost& contexto, const fw::TnEscolhaSelecao& escolha) {
  fw::TnEscopoContexto escopo(contexto);
  fw::TnObjetoParametros parametros{{"CODIGOEMPRESA", escolha.empresa},
                                    {"CODIGOPERCALCULO", escolha.periodo},
                                    {"COMPET_MAIORIGUAL", escolha.competDe},
                                    {"COMPET_MENORIGUAL", escolha.competAte}};
  fw::ConfirmarParametrosSelecao(contexto, parametros, &fw::MontarActionsDoContexto(contexto));
  fw::TnDMSelecao* selecao = fw::SelecaoAtiva(contexto);
  // The choice holds for the context once confirmed; a failure to keep it
  // for the next sign-in only loses that.
  if (contexto.CodigoUsuario() > 0 && contexto.TemConexao()) {
    try {
      GuardarSelecao(contexto.Conexao(), contexto.CodigoUsuario(), EscolhaConfirmada(*selecao));
    } catch (const std::exception& e) {
      fw::Logar(fw::TnNivelLog::Aviso, kSenderSelecao,
                "A seleção de " + contexto.NomeUsuario() + " não foi guardada: " + e.what());
    }
  }
  const std::string exibir = selecao->SelecaoTextoExibir();
  const std::string competencias = TextoCompetencias(EscolhaConfirmada(*selecao));
  return competencias.empty() ? exibir : exibir + "<br>" + competencias;
}

std::optional<fw::TnEscolhaSelecao> SelecaoGuardada(fw::TnDMConexao& conexao, int codigoUsuario) {
  auto ds = conexao.Abrir(
      "SELECT CODIGOEMPRESA, CODIGOPERCALCULO, COMPETINICIAL, COMPETFINAL FROM USUARIOSELECAO "
      "WHERE CODIGOUSUARIO = :USUARIO",
      {{"USUARIO", codigoUsuario}});
  if (ds->IsEmpty()) return std::nullopt;
  return fw::TnEscolhaSelecao{ds->FieldByName("CODIGOEMPRESA").Valor(), ds->FieldByName("CODIGOPERCALCULO").Valor(),
                          ds->FieldByName("COMPETINICIAL").Valor(), ds->FieldByName("COMPETFINAL").Valor()};
}

struct TnSelecaoRestaurada {
  std::string texto;
};

std::string TextoSelecaoRestaurada(fw::TnContextoHost& contexto) {
  const TnSelecaoRestaurada* restaurada = contexto.ServicoSeExiste<TnSelecaoRestaurada>();
  return restaurada ? restaurada->texto : std::string();
}

std::string RestaurarSelecao(fw::TnContextoHost& contexto) {
  if (contexto.CodigoUsuario() <= 0 || !contexto.TemConexao() || !fw::FnDMSelecaoClass()) return {};
  try {
    const std::optional<fw::TnEscolhaSelecao> guardada = SelecaoGuardada(contexto.Conexao(), contexto.CodigoUsuario());
    if (!guardada) return {};
    return contexto.Servico<TnSelecaoRestaurada>().texto = ConfirmarSelecao(contexto, *guardada);
  } catch (const std::exception& e) {
    fw::Logar(fw::TnNivelLog::Aviso, kSenderSelecao,
              "A seleção guardada de " + contexto.NomeUsuario() + " não foi retomada: " + e.what());
    if (fw::TnDMSelecao* selecao = fw::SelecaoAtivaSeExiste(contexto)) {
      fw::TnEscopoContexto escopo(contexto);
      selecao->LimparSelecao();
    }
    return {};
  }
}

}  // namespace host
