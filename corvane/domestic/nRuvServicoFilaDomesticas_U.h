#pragma once
// The domestic payroll's two requests to the queue service, each a service
// of the eSocial queue requester (platform/payroll/rules/nRequisicaoApiEsocial_U.h):
//
//   POST <base>/fila     {"tipoFila":2,"inscricaoFederaleSocial":"<CPF digits>",
//                         "login":{"inscricaoFederalCertificado":..,"inscricaoFederal":..,"senha":..},
//                         "dados":"<the document, nRuvDadosFilaDomesticas_U.h>"}
//                        -> {"sucesso":b,"dados":{"filaId":n},"mensagens":[..]}
//   GET  <base>/fila/<n> -> {"sucesso":b,"dados":{"id","mensagem","etapa","descricaoEtapa","status",
//                            "descricaoStatus","domestica":{"mesCompetencia","anoCompetencia",
//                            "documento":{"guia","dataVencimento","valor"}}},"mensagens":[..]}
//
// The queue's address, key and authorities are the installation settings
// TAVIREL_FILA_DOMESTICAS_URL, TAVIREL_FILA_DOMESTICAS_CHAVE and
// TAVIREL_FILA_DOMESTICAS_CA (kConfigFilaDomesticas). A login member that is
// empty is sent as null; the body, which holds the password, is never kept.
//
// A send answered 200 with success records the queue's id on every row of
// the request (status 1); any other answer writes what went wrong to each
// row's observation, status unchanged, and keeps it for the screen
// (Mensagens). The status of a queued item, as the queue tells it:
//   kStatusFilaGuiaEmitida (2): the guide exists -> the row goes to 3 with the reply's message;
//   kStatusFilaErro (3), or success false: a failure -> 2, the message in OBSERVACAO;
//   anything else: still working -> stays 1.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "nRuvCursoresDomesticas_U.h"
#include "nRuvRepositorioExecEsocialDom_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/payroll/rules/nRequisicaoApiEsocial_U.h"

namespace corvane {

inline constexpr payroll::TnConfigFilaApi kConfigFilaDomesticas{.nome = "Fila eSocial Domésticas",
                                                                .varUrl = "TAVIREL_FILA_DOMESTICAS_URL",
                                                                .varChave = "TAVIREL_FILA_DOMESTICAS_CHAVE",
                                                                .varCA = "TAVIREL_FILA_DOMESTICAS_CA"};
inline constexpr int kTipoFilaDomesticas = 2;
inline constexpr int kStatusFilaGuiaEmitida = 2;
inline constexpr int kStatusFilaErro = 3;
inline constexpr const char* kSeparadorMensagensFila = ",\r\n";

// "Tipo de retorno não implementado [500]"
std::string MsgTipoRetornoNaoImplementado(long AStatus);

class TnRuvServicoFilaDomesticas : public payroll::IRuvServicoApiESocial {
 public:
  static std::unique_ptr<TnRuvServicoFilaDomesticas> New() { return std::make_unique<TnRuvServicoFilaDomesticas>(); }
  TnRuvServicoFilaDomesticas();

  // The employer of the request: its CPF and company (the last row wins).
  void EnviarDadosLogin(fw::TnCursorMap<TMapTrabalhadorDomesticaLogin>& AMap);
  // The rows of the request, replacing the last ones.
  void EnviarSelecionado(fw::TnCursorMap<TMapTrabalhadorDomesticaSelecionado>& AMap);
  // What the last reply left to tell (refusals, failed row updates).
  const std::vector<std::string>& Mensagens() const { return FMensagens; }

  std::string Recurso() const override { return "fila"; }
  std::function<payroll::TnParametrosRequisicao&(payroll::TnParametrosRequisicao&)> ConfigurarParametros() override;
  void Retorno(long AStatus, const std::string& AResposta) override;

 private:
  std::string Corpo() const;
  void RegistrarFalha(const std::string& AMensagem);

  std::vector<TTrabalhadorDomesticaSelecionado> FListaSelecionados;
  std::string FInscrFederal;
  int FCodigoEmpresa = 0;
  std::shared_ptr<IRepositorioEsocialDom> FRepositorio;
  std::vector<std::string> FMensagens;
};

// The queue's documents of a queued item.
struct TDocumento {
  std::string guia;
  fw::TnDataHora dataVencimento;  // UTC
  double valor = 0;
};

struct TDadosDomestica {
  int mesCompetencia = 0;
  int anoCompetencia = 0;
  TDocumento documento;
};

struct TRetornoFilaDomesticas {
  int id = 0;
  std::string mensagem;
  int etapa = 0;
  std::string descricaoEtapa;
  int status = 0;
  std::string descricaoStatus;
  TDadosDomestica domestica;
  static TRetornoFilaDomesticas Ler(const nlohmann::json& j);
};

class TnRuvAtualizarFilaDomesticas : public payroll::IRuvServicoApiESocial {
 public:
  static std::unique_ptr<TnRuvAtualizarFilaDomesticas> New() {
    return std::make_unique<TnRuvAtualizarFilaDomesticas>();
  }
  TnRuvAtualizarFilaDomesticas();
  // The control row asked for: its queue code (CODIGOAPI) and its code.
  void EnviarDados(const TMapControleDomesticas& AMap);

  std::string Recurso() const override { return "fila/" + std::to_string(FCodigoFila); }
  // std::runtime_error MsgTipoRetornoNaoImplementado for a status other than 200.
  void Retorno(long AStatus, const std::string& AResposta) override;

 private:
  int FCodigoFila = 0;
  int FCodExecEsocialDom = 0;
  int FCodigoEmpresa = 0;
  std::shared_ptr<IRepositorioEsocialDom> FRepositorio;
};

}  // namespace corvane
