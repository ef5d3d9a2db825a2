#pragma once
// The payroll-loan import's side of the automations queue, for one company
// and competence: keeps the tracking row (CREDITOTRABALHADORAPI), places a
// queue request or checks the one in hand, and answers the loan records of
// the data reply ("informacoes" of its last element), or nothing while the
// queue has not finished. Every tracking write commits at once in its own
// transaction, so the row keeps what happened when a later step fails.
//
//   TnRuvAPIeConsignadoServico servico;
//   servico.SetCodigoEmpresa(1);
//   servico.SetCompetencia(compet);
//   servico.SetLimparComandos("0");
//   std::optional<nlohmann::json> registros = servico.Execute();
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace corvane {

struct TnValoresFilaAPI;

inline constexpr const char* kStatusFilaProblema = "Problema durante a geração da Fila";
inline constexpr const char* kStatusFilaGerada = "Fila gerada com sucesso!";
inline constexpr const char* kStatusFilaAguardando = "Aguardando processamento da Fila!";
inline constexpr const char* kStatusFilaProcessada = "Fila processada!";
inline constexpr const char* kStatusFilaConsultada = "Consulta da Fila realizada com sucesso!";

inline constexpr const char* kMsgFilaSemDadosInserir = "Sem informação de Dados da API de Inserir Fila das Automações";
inline constexpr const char* kMsgFilaSemSucessoInserir = "Sem Sucesso no retorno da API de Inserir Fila das Automações";
inline constexpr const char* kMsgFilaSemSucessoStatus =
    "Sem Sucesso no retorno da API de Buscar Status das Automações";
inline constexpr const char* kMsgFilaSemSucessoDados = "Sem Sucesso no retorno da API de Buscar Dados das Automações";
inline constexpr const char* kMsgFilaSemSucesso = "Sem Sucesso no retorno da API";
inline constexpr const char* kFilaSemRegistros = "Consulta não encontrou registros";
inline constexpr const char* kEtapaProcessoFinalizado = "Processo Finalizado";
inline constexpr const char* kStatusApiErroConsulta = "Executando Consulta - Erro";
// %d the company, %s the competence "MM/YYYY".
inline constexpr const char* kMsgFilaSemEstabOuConfig =
    "Empresa %d sem configuração do eSocial em vigor ou sem o estabelecimento 1 na competência %s.";

inline constexpr int kChecagensFila = 5;
inline constexpr int kEsperaChecagemFilaMs = 1000;

class TnRuvAPIeConsignadoServico {
 public:
  // The tracking writes go through `conexao`; by default the context's.
  TnRuvAPIeConsignadoServico();
  explicit TnRuvAPIeConsignadoServico(fw::TnDMConexao& conexao);
  ~TnRuvAPIeConsignadoServico();

  void SetCodigoEmpresa(int codigo) { FCodigoEmpresa = codigo; }
  void SetCompetencia(const fw::TnData& compet) { FCompet = compet; }
  // "1" deletes the row and places a new request; "0" continues the one in hand.
  void SetLimparComandos(const std::string& valor) { FLimparComandos = valor; }

  // The loan records, or nothing while none is available.
  std::optional<nlohmann::json> Execute();

 private:
  void PrepararFila();
  void InserirFila();
  bool BuscarFila();
  void ColetarDados();
  void GravarFila(const TnValoresFilaAPI& valores);
  void GravarComandoFila(const std::string& sql);
  fw::TnDMConexao& Conexao();

  fw::TnDMConexao* conexao_ = nullptr;
  int FCodigoEmpresa = 0;
  fw::TnData FCompet;
  std::unique_ptr<fw::TnClientDataSet> FDataSet;
  std::string FLimparComandos = "0";
  std::optional<nlohmann::json> FJson;
};

}  // namespace corvane
