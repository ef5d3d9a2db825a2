#pragma once
// A transaction row of a test, with what the tests vary: its event, status
// and receipt (none: null); a company's eSocial configuration.
#include <cstdint>
#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nData_U.h"

namespace bookkeeping::teste {

inline void InserirTransacao(fw::TnDMConexao& conexao, int empresa, std::int64_t codigo, const std::string& evento,
                             int status, const char* recibo = nullptr, int operacao = 1) {
  conexao.Executar(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO, RECIBO) "
      "VALUES (:E, :T, :B, :D, :H, 1, :O, :V, 1, :S, 2, 1, :R)",
      {{"E", empresa},
       {"T", codigo},
       {"B", evento.rfind("R-", 0) == 0 ? 2 : 1},
       {"D", fw::TnData::DeAnoMesDia(2024, 5, 1)},
       {"H", fw::TnDataHora::DeComponentes(2024, 5, 1, 8, 0)},
       {"O", operacao},
       {"V", evento},
       {"S", status},
       {"R", recibo ? fw::TnValor(std::string(recibo)) : fw::TnValor()}});
}

// The company's configuration from 01/01/2020: restricted production, free,
// phase 3, the eSocial initial load recorded, layout S-1.3.
inline void InserirConfiguracaoESocial(fw::TnDMConexao& conexao, int empresa) {
  conexao.Executar(
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, BLOQUEIOESOCIAL, GEROUINICIAIS, "
      "VERSAOLEIAUTEESOCIAL) VALUES (:E, :D, 2, 3, 1, '1', 'S_01_03_00')",
      {{"E", empresa}, {"D", fw::TnData::DeAnoMesDia(2020, 1, 1)}});
}

}  // namespace bookkeeping::teste
