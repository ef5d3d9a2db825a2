#include "nDemoAuditoriaReinf_U.h"

#include <cstdint>

#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace ostrel {

using namespace fw;

namespace {

constexpr int kEmpresaAuditoria = 1;
constexpr int kEstabAuditoria = 1;
constexpr std::int64_t kChaveAuditoria = 900001;
constexpr const char* kCFOPRetencao = "1933";

bool TemLinhaDemoAuditoria(TnDMConexao& conexao, const char* sql, const TnParametros& parametros) {
  return !conexao.Abrir(sql, parametros, 1)->IsEmpty();
}

}  // namespace

std::string GravarLancamentoAuditoriaReinfDemonstracao(TnDMConexao& conexao) {
  if (TemLinhaDemoAuditoria(conexao, "SELECT 1 FROM LCTOFISENT WHERE CODIGOEMPRESA = :E AND CHAVELCTOFISENT = :K",
                            {{"E", kEmpresaAuditoria}, {"K", kChaveAuditoria}}))
    return {};
  bookkeeping::EmTransacao(conexao, [&] {
    if (!TemLinhaDemoAuditoria(conexao,
                               "SELECT 1 FROM CFOP WHERE CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND CODIGOCFOP = :C",
                               {{"E", kEmpresaAuditoria}, {"S", kEstabAuditoria}, {"C", std::string(kCFOPRetencao)}}))
      conexao.Executar("INSERT INTO CFOP (CODIGOEMPRESA, CODIGOESTAB, CODIGOCFOP, APURAINSSRET) VALUES (:E, :S, :C, "
                       "'1')",
                       {{"E", kEmpresaAuditoria}, {"S", kEstabAuditoria}, {"C", std::string(kCFOPRetencao)}});
    conexao.Executar("INSERT INTO LCTOFISENT (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOESTAB, DATALCTOFIS) VALUES (:E, "
                     ":K, :S, :D)",
                     {{"E", kEmpresaAuditoria},
                      {"K", kChaveAuditoria},
                      {"S", kEstabAuditoria},
                      {"D", TnData::DeAnoMesDia(2025, 3, 15)}});
    conexao.Executar("INSERT INTO LCTOFISENTCFOP (CODIGOEMPRESA, CHAVELCTOFISENT, CODIGOESTAB, CODIGOCFOP) VALUES "
                     "(:E, :K, :S, :C)",
                     {{"E", kEmpresaAuditoria},
                      {"K", kChaveAuditoria},
                      {"S", kEstabAuditoria},
                      {"C", std::string(kCFOPRetencao)}});
  });
  return "Lançamento fiscal de entrada " + std::to_string(kChaveAuditoria) +
         " com retenção de INSS sem pagamento de outras empresas.";
}

namespace {

const TnRegistroPassoDemo kPassoAuditoriaReinf({.nome = "Lançamento fiscal da auditoria EFD-Reinf",
                                                .ordem = 320,
                                                .executar = [](TnDMConexao& conexao) {
                                                  return GravarLancamentoAuditoriaReinfDemonstracao(conexao);
                                                }});

}  // namespace

}  // namespace ostrel
