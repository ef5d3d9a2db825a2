#pragma once
// The exchange with the business system as the screens call it: each
// synchronisation of the chart of accounts and each lot of daily movements
// leaves its trace in the control row of the company and financial table
// (JXPLANOFINANCEIROAPI; table 0: no single table), and a lot already sent
// with success is recognised by its digest.
//
// STATUSSISTEMA: "Aguardando" on creation, then "Processando" and
// "Concluído" or "Erro"; a lot JX took with some items refused ends
// "Aceito em Parte", its digest kept like a finished lot's (the items JX
// took are posted, so sending it again posts them twice).
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "nRuvSqlAPIPlanoFinanceiroJX_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

inline constexpr const char* kStatusJXConcluido = "Concluído";
inline constexpr const char* kStatusJXAceitoEmParte = "Aceito em Parte";
inline constexpr const char* kStatusJXErro = "Erro";

class TnRuvAPIPlanoFinanceiroJXServico {
 public:
  TnRuvAPIPlanoFinanceiroJXServico();
  ~TnRuvAPIPlanoFinanceiroJXServico();

  // The chart of accounts of the company; true, or the failure raised.
  bool Sincronizar(int empresa, int tabela);
  // Posts the lot (a JSON array, the caller's); true, or the failure raised.
  bool EnviarMovimentos(int empresa, int tabela, const nlohmann::ordered_json& lote);
  // Whether a lot of the same text was already taken by JX (whole or in
  // part); its time in ultimoEnvio. Table 0 looks in every table of the company.
  bool VerificarConteudoDuplicado(int empresa, int tabela, const nlohmann::ordered_json& lote, fw::TnDataHora& ultimoEnvio,
                                  std::string* statusUltimoEnvio = nullptr);

  // The MD5 digest of the text (32 lower-case hexadecimal characters);
  // "VAZIO" for a blank text.
  static std::string GerarHashEnvio(const std::string& texto);

 private:
  void GarantirRegistroControle(int empresa, int tabela);
  void AtualizarRegistroControle(int empresa, int tabela, const std::string& statusSistema,
                                 const std::string& statusApi, const std::string& mensagem, const std::string& lote,
                                 const std::string& retorno);

  std::unique_ptr<TnRuvSqlAPIPlanoFinanceiroJX> FSqlProvider;
};

}  // namespace corvane
