#include "nRuvServicoFilaDomesticas_U.h"

#include <nlohmann/json.hpp>

#include "nRuvDadosFilaDomesticas_U.h"
#include "nRuvRetornoFilaDomesticas_U.h"
#include "platform/framework/net/nJsonApi_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;
using json = nlohmann::ordered_json;

namespace {

constexpr int kStatusExecVerificar = 2;
constexpr int kStatusExecConcluido = 3;

json TextoLoginOuNulo(const std::string& texto) { return texto.empty() ? json(nullptr) : json(texto); }

std::string CampoFilaOuVazio(const TnField* f) { return f && !f->EhNulo() ? f->ComoString() : std::string(); }

}  // namespace

std::string MsgTipoRetornoNaoImplementado(long AStatus) {
  return "Tipo de retorno não implementado [" + std::to_string(AStatus) + "]";
}

// ---------------------------------------------------------------- send

TnRuvServicoFilaDomesticas::TnRuvServicoFilaDomesticas() : FRepositorio(TnRuvRepositorioExecEsocialDom::New()) {}

void TnRuvServicoFilaDomesticas::EnviarDadosLogin(TnCursorMap<TMapTrabalhadorDomesticaLogin>& AMap) {
  for (TMapTrabalhadorDomesticaLogin& l : AMap) {
    FInscrFederal = CampoFilaOuVazio(l.CPF);
    FCodigoEmpresa = l.CODIGOEMPRESA->ComoInteger();
  }
}

void TnRuvServicoFilaDomesticas::EnviarSelecionado(TnCursorMap<TMapTrabalhadorDomesticaSelecionado>& AMap) {
  FListaSelecionados.clear();
  for (TMapTrabalhadorDomesticaSelecionado& s : AMap) FListaSelecionados.push_back(s.Registro());
}

std::string TnRuvServicoFilaDomesticas::Corpo() const {
  TnRuvCursorTrabalhadorDomesticaLogin cursor(FCodigoEmpresa);
  const TModelLogin login = cursor.GetLogin();
  json corpo{{"tipoFila", kTipoFilaDomesticas},
             {"inscricaoFederaleSocial", SomenteDigitos(FInscrFederal)},
             {"login",
              json{{"inscricaoFederalCertificado", TextoLoginOuNulo(login.inscricaoFederalCertificado)},
                   {"inscricaoFederal", TextoLoginOuNulo(login.inscricaoFederal)},
                   {"senha", TextoLoginOuNulo(login.senha)}}},
             {"dados", TnRuvDadosFilaDomesticas::GetDados(FListaSelecionados)}};
  return TnRuvDadosFilaDomesticas::LimparJson(corpo.dump());
}

std::function<payroll::TnParametrosRequisicao&(payroll::TnParametrosRequisicao&)>
TnRuvServicoFilaDomesticas::ConfigurarParametros() {
  return [this](payroll::TnParametrosRequisicao& p) -> payroll::TnParametrosRequisicao& {
    p.corpo = Corpo();
    return p;
  };
}

void TnRuvServicoFilaDomesticas::RegistrarFalha(const std::string& AMensagem) {
  FMensagens.push_back(AMensagem);
  for (const TTrabalhadorDomesticaSelecionado& s : FListaSelecionados)
    FRepositorio->AtualizarMensagemDomesticas(s.FCodExecEsocialDom, AMensagem);
}

void TnRuvServicoFilaDomesticas::Retorno(long AStatus, const std::string& AResposta) {
  FMensagens.clear();
  if (AStatus != 200) {
    RegistrarFalha("Fila eSocial Domésticas: HTTP " + std::to_string(AStatus) +
                   (AResposta.empty() ? std::string() : " - " + AResposta));
    return;
  }
  const auto retorno = TJsonApi<TRetornoDomestica>::From(AResposta);
  if (!retorno) return;
  std::vector<int> codigos;
  for (const TTrabalhadorDomesticaSelecionado& s : FListaSelecionados) codigos.push_back(s.FCodExecEsocialDom);
  retorno->FDados.DefinirDestino(FRepositorio.get(), codigos);
  if (retorno->FSucesso) {
    for (const TTrabalhadorDomesticaSelecionado& s : FListaSelecionados)
      retorno->FDados.Processar(*FRepositorio, s.FCodExecEsocialDom);
  } else {
    retorno->FDados.RegistrarMensagens(false, retorno->Mensagens(kSeparadorMensagensFila));
  }
  FMensagens = retorno->FDados.MensagensRegistradas();
}

// ---------------------------------------------------------------- status

TRetornoFilaDomesticas TRetornoFilaDomesticas::Ler(const nlohmann::json& j) {
  TRetornoFilaDomesticas r;
  r.id = j.value("id", 0);
  r.mensagem = j.value("mensagem", std::string());
  r.etapa = j.value("etapa", 0);
  r.descricaoEtapa = j.value("descricaoEtapa", std::string());
  r.status = j.value("status", 0);
  r.descricaoStatus = j.value("descricaoStatus", std::string());
  if (j.contains("domestica") && j["domestica"].is_object()) {
    const nlohmann::json& d = j["domestica"];
    r.domestica.mesCompetencia = d.value("mesCompetencia", 0);
    r.domestica.anoCompetencia = d.value("anoCompetencia", 0);
    if (d.contains("documento") && d["documento"].is_object()) {
      const nlohmann::json& doc = d["documento"];
      r.domestica.documento.guia = doc.value("guia", std::string());
      r.domestica.documento.valor = doc.value("valor", 0.0);
      // ISO 8601 in UTC ("2025-04-07T00:00:00Z"), kept as the UTC date and time.
      std::string vencimento = doc.value("dataVencimento", std::string());
      if (!vencimento.empty() && vencimento.back() == 'Z') vencimento.pop_back();
      r.domestica.documento.dataVencimento = TnDataHora::Ler(vencimento).value_or(TnDataHora());
    }
  }
  return r;
}

using TRetornoApi = TRetorno<TRetornoFilaDomesticas>;

TnRuvAtualizarFilaDomesticas::TnRuvAtualizarFilaDomesticas() : FRepositorio(TnRuvRepositorioExecEsocialDom::New()) {}

void TnRuvAtualizarFilaDomesticas::EnviarDados(const TMapControleDomesticas& AMap) {
  FCodigoFila = AMap.CODIGOAPI && !AMap.CODIGOAPI->EhNulo() ? AMap.CODIGOAPI->ComoInteger() : 0;
  FCodExecEsocialDom = AMap.CODEXECESOCIALDOM->ComoInteger();
  FCodigoEmpresa = AMap.CODIGOEMPRESA->ComoInteger();
}

void TnRuvAtualizarFilaDomesticas::Retorno(long AStatus, const std::string& AResposta) {
  if (AStatus != 200) throw std::runtime_error(MsgTipoRetornoNaoImplementado(AStatus));
  const auto retorno = TJsonApi<TRetornoApi>::From(AResposta);
  if (!retorno) return;
  const TRetornoFilaDomesticas& dados = retorno->FDados;
  if (!retorno->FSucesso || dados.status == kStatusFilaErro) {
    const std::string mensagem =
        retorno->FSucesso ? dados.mensagem : retorno->Mensagens(kSeparadorMensagensFila);
    FRepositorio->AtualizarReagendarDomesticas(FCodExecEsocialDom, FCodigoEmpresa, kStatusExecVerificar);
    FRepositorio->AtualizarMensagemDomesticas(FCodExecEsocialDom, mensagem);
  } else if (dados.status == kStatusFilaGuiaEmitida) {
    FRepositorio->AtualizarStatusDomesticas(FCodigoFila, kStatusExecConcluido);
    FRepositorio->AtualizarMensagemDomesticas(FCodExecEsocialDom, dados.mensagem);
  }
}

}  // namespace corvane
