#pragma once
// The FGTS Digital strategy (route 3, the automations service): asks the
// service for the list dataset's FGTS Digital guides, polls them, sends the
// document-portal data again and downloads the guides, through the
// automations request client (its address and key are installation
// settings: nothing is sent while they are not set).
//
//   - send ("fila/inserir"), row by row, a row equal to the last one sent in
//     proxy, competence, CPF and termination sequence passed over: a row in
//     the statement step (ETAPAENVIO 1) asks for the worker's FGTS statement
//     (TFGTSDigitalExtrato) and each queue item is stored with the request
//     (CODIGOAPI, CODIGOAPICONSULTA); any other asks for the guide
//     (TFGTSDigital) and the request enters the guide step. A reply accepted
//     without data is the row's error in the run's message tree;
//   - poll ("fila/buscar-status"), row by row from the current one, a row
//     whose key (CODIGOAPICONSULTA in the statement step, else CODIGOAPI) is
//     0 or equals the previous row's passed over. A statement ready (status
//     2 of the first item in the statement step) recalculates the
//     termination from it and sends the row again as a guide request; that
//     row alone gets no status write. Otherwise every item is written: status
//     1 Verificar, 2 Concluído, else Processando; the observation "Etapa: e -
//     Status: s - Mensagem: m" (status and message when not blank) cut at
//     500; the value the site's ("retornoValorGuiaSite") or 0;
//   - portal update ("kiv/alterar-dados-kiv", PUT): each row's portal data,
//     the row back to Processando with an empty observation;
//   - download ("Documento/buscar-documentos"): each document of the row as
//     "Empresa_<company>/FGTS_Fila_<queue id>_Vencimento_<dd-mm-yyyy>.pdf";
//     a row without its ids errs without asking ("Transmissão antiga. Guia
//     não pode ser encontrada!"); a row's failure "<company><|>Tipo
//     Apuração: FGTS Digital - Mensal | Competência: <MM/YYYY> | Mensagem:
//     <text>".
#include <cstdint>
#include <string>
#include <string_view>

#include "corvane/guides/api/nRuvTipoIntegracaoGuiaAutomatizada_U.h"
#include "corvane/guides/nStatusGuiaAutomatizada_U.h"
#include "corvane/webservices/rest/nRuvRespostasAPIAutomatizacoes_U.h"

namespace corvane {

inline constexpr const char* kMsgErroDaApiStatusFGTS = "Erro da Api: ";
inline constexpr const char* kMsgTransmissaoAntigaFGTS = "Transmissão antiga. Guia não pode ser encontrada!";
inline constexpr const char* kMsgErroAtualizarRescisaoFGTS = "Erro ao atualizar os valores da rescisão: ";
inline constexpr const char* kMsgFilaSemIdentificadorFGTS = "A API aceitou a requisição sem devolver o identificador";

std::string ObservacaoStatusFGTSDigital(const TResponseStatusFGTSDigitalDados& item);
TnStatusGuiaAutomatizada StatusDoItemFGTSDigital(const TResponseStatusFGTSDigitalDados& item);
std::string ErroLinhaFGTSDigital(int empresa, std::string_view competencia, std::string_view mensagem);
// The month's FGTS of a statement: "fgtsAtualizado" of the first entry of the
// month of the termination date ("YYYY-MM-DD"); 0 when none is.
double FgtsDoMesDoDesligamento(const TFichaFinanceira& ficha);

class TnRuvTipoIntegracaoFGTSDigital : public TnRuvTipoIntegracaoGuiaAutomatizada {
 public:
  TnRuvTipoIntegracaoFGTSDigital() : TnRuvTipoIntegracaoGuiaAutomatizada(TnTipoGuiaAutomatizada::cFGTSDigital) {}

 protected:
  std::string MontarJsonEnvio() override;
  std::string MontarJsonStatus() override;
  std::string MontarJsonDownload() override;
  std::string MontarJsonAtualizacaoKiv() override;
  void DoEnviarRegistro() override;
  void DoAtualizarDadosKiv() override;
  void DoBaixarGuia(std::string_view ACaminhoRaiz) override;
  void DoAtualizarStatus() override;

 private:
  void EnviarLinha(int etapa);
  void RecalcularRescisao(const std::string& dadosAdicionais);
  void GravarStatusItem(const TResponseStatusFGTSDigitalDados& item, std::int64_t chave, int etapa);
  void BaixarGuiaDaLinha(std::string_view raiz);

  int FEtapaEnvio = 2;
};

}  // namespace corvane
