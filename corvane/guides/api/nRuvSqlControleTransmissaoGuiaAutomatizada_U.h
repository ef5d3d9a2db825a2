#pragma once
// The statements the guide screens and strategies read from and write to the
// guide list (LISTAGUIAAUTOMATIZADA) and the companies' powers of attorney.
// Every value is bound; the list statement takes a filter made by the
// framework's filter builders (nFiltroSQL_U.h: validated literals only).
//
//   GetSqlListaGuiaTotalizador(): one row per guide-list row with its STATUS
//     (the status cards count them).
//   GetSQLInscrFederalOutorga(): the powers of attorney of :CODIGOEMPRESA in
//     force in the competence :COMPETINICIO .. :COMPETFIM (its first and last
//     day), with the certificate's INSCRFEDERAL. In force: the power of
//     attorney has begun by the competence's last day (INICIOVIGENCIA empty
//     or not after it) and its certificate has not expired before the
//     competence's first day (CERTIFDIGITALVENC empty or not before it).
//   GetSqlListaGuia(filtro): the list rows (alias L) with what the loader
//     reads, the filter's conditions appended ("  AND L.STATUS IN(3, 4)"),
//     ordered by company, competence, family and apuração:
//       NOMEESTAB          establishment 1's name;
//       ENVIOU1299         "Sim" when the competence's S-1299 of the row's
//                          assessment (annual for 41, else monthly) is
//                          processed (status 8 or 15), else "Não";
//       ENVIOU2099/4099    the EFD-Reinf closing of the competence: "Sim"
//                          processed, "Pendente" recorded and not processed,
//                          "Não" none; empty when the row's configuration
//                          does not process EFD-Reinf here (PROCESSAREINF 0);
//       TRANSDCTFWEB       "Sim" when that S-1299 asks the DCTFWeb to be
//                          transmitted (TRANSDCTFWEB 1), else "Não";
//       VALORAPURACAOTAVIREL what the payroll computed for the guide: the
//                          competence's federal debts (DEBITOFEDERAL) for a
//                          DCTFWeb, its FGTS debts of tax 1000 for an FGTS
//                          Digital guide; DIFERENCAAPURACAO the guide's value
//                          less it;
//       PROCURADORPESSOAJURIDICA, INSCRICAOFEDERALCERTIFICADO establishment
//                          1's inscription (the employer represented, and
//                          the holder when no power of attorney is used);
//       UTILIZAROUTORGA    of the company's latest eSocial configuration;
//       CPFFUNC            the worker's, for a termination row;
//       COMPETENCIACOMPLETA the competence as a date; TIPOINSCR
//                          establishment 1's kind of inscription.
//
// The writes, each to run in a transaction 1 of its own (ExecutarEscritaListaGuia):
//   GetSqlAtualizaStatusListaGuia(): :STATUS, :DATAHORAOBSERVACAO,
//     :OBSERVACAO, :VALORGUIA of the rows of one service request: the rows of
//     route :TIPOENVIOAPI whose CODIGOAPI is :ID1 or :ID2 (the DCTFWeb poll
//     passes its item's id twice, the FGTS Digital poll the item's and the
//     request's, the closing the row's service id twice).
//   GetSqlAtualizaStatusListaGuiaSemCodAPI(): the same four of the one row
//     :CODIGOEMPRESA, :COMPET, :TIPOGUIA, :TIPOAPURACAO.
//   GetSqlAtualizaCodigoAPIListaGuiaCodEmpr(): :CODIGOAPI and :TIPOENVIOAPI
//     on the row of :CODIGOEMPRESA, :COMPET and :TIPOAPURACAO, put in
//     Processando (1).
//   GetSqlAtualizaCodigoAPIListaGuiaCodEmprFGTS(): the same for an FGTS
//     Digital guide request, the row entering the guide step (ETAPAENVIO 2).
//   GetSqlAtualizaCodigoAPIExtratoCodEmprFGTS(): :CODIGOAPI (the request) and
//     :CODIGOAPICONSULTA (its queue item) of an FGTS statement request, with
//     :TIPOENVIOAPI, on the row of :CODIGOEMPRESA, :COMPET and :TIPOAPURACAO,
//     put in Processando (1).
//   GetSqlAtualizaStatusExtratoListaGuia(): :STATUS, :DATAHORAOBSERVACAO,
//     :OBSERVACAO, :VALORGUIA of the rows of route :TIPOENVIOAPI in the
//     statement step whose statement request is :CODIGOAPICONSULTA.
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

class TnRuvSqlControleTransmissaoGuiaAutomatizada {
 public:
  static std::string GetSqlListaGuiaTotalizador();
  static std::string GetSQLInscrFederalOutorga();
  static std::string GetSqlListaGuia(std::string_view filtro);
  static std::string GetSqlAtualizaStatusListaGuia();
  static std::string GetSqlAtualizaStatusListaGuiaSemCodAPI();
  static std::string GetSqlAtualizaCodigoAPIListaGuiaCodEmpr();
  static std::string GetSqlAtualizaCodigoAPIListaGuiaCodEmprFGTS();
  static std::string GetSqlAtualizaCodigoAPIExtratoCodEmprFGTS();
  static std::string GetSqlAtualizaStatusExtratoListaGuia();
};

// The inscription (as stored) of the company's first power of attorney in
// force in the competence of `compet`; nullopt without one.
std::optional<std::string> InscricaoOutorgaVigente(fw::TnDMConexao& conexao, const fw::TnValor& codigoEmpresa,
                                                   fw::TnData compet);

// A write of the guide list in a transaction 1 of its own (joining the
// caller's when one is open), rolled back and raised on failure; the rows
// it changed.
std::int64_t ExecutarEscritaListaGuia(fw::TnDMConexao& conexao, std::string_view sql, const fw::TnParametros& p);

}  // namespace corvane
