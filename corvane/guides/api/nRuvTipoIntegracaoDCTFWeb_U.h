#pragma once
// The DCTFWeb strategy (route 1, the guide service): queues the list
// dataset's declarations (TDCTFWeb, "Transmissao/enviar-fila"), polls their
// queue items in one batch ("Transmissao/pegar-status-em-lote") and downloads
// each row's guide ("Guia/buscar-guia") as a PDF file, through the guide
// service's request client (its address and token are installation
// settings: nothing is sent while they are not set).
//
//   - send: each returned item's row (its competence, apuração by the
//     reply's category, 50 and 51 back to 40 and 41, and trimmed proxy)
//     takes the item's id and route 1 and goes to Processando;
//   - poll: each item's observation "Etapa: e - Status: s - Aguarde! Consulta
//     da Guia a partir de 18hrs - Mensagem: m" (the status and message when
//     not blank, the waiting note for the etapa "Fila de Transmissão
//     Recebida" in any letter case), at most 500 characters; its status
//     Verificar when the balance captured at e-CAC is above 0 and above the
//     debt plus the margin, else by the item's status: "ERRO" Verificar,
//     "SUCESSO" Concluído, anything else Processando (any letter case); the
//     guide's value the captured balance;
//   - download: under the root, "Empresa_<company>/DCTFWeb_Fila_<queue
//     id>_Vencimento_<dd-mm-yyyy>.pdf", made with its folders and replaced
//     when there; a row's failure "<company><|>Tipo Apuração: DCTFWeb -
//     Mensal | Competência: <MM/YYYY> | Mensagem: <text>".
// The route has no portal-data update.
#include <string>
#include <string_view>

#include "corvane/guides/api/nRuvTipoIntegracaoGuiaAutomatizada_U.h"
#include "corvane/guides/nStatusGuiaAutomatizada_U.h"
#include "corvane/webservices/rest/nRuvRespostasGuiaAutom_U.h"

namespace corvane {

inline constexpr const char* kEtapaFilaTransmissaoRecebida = "FILA DE TRANSMISSÃO RECEBIDA";
inline constexpr const char* kMsgAguardeConsultaGuia = " - Aguarde! Consulta da Guia a partir de 18hrs";

std::string ObservacaoStatusDCTFWeb(const TResponseStatusDCTFWebDados& item);
TnStatusGuiaAutomatizada StatusDoItemDCTFWeb(const TResponseStatusDCTFWebDados& item);
// "1<|>Tipo Apuração: DCTFWeb - Mensal | Competência: 03/2025 | Mensagem: ...".
std::string ErroLinhaDCTFWeb(int empresa, std::string_view competencia, std::string_view mensagem);

class TnRuvTipoIntegracaoDCTFWeb : public TnRuvTipoIntegracaoGuiaAutomatizada {
 public:
  TnRuvTipoIntegracaoDCTFWeb() : TnRuvTipoIntegracaoGuiaAutomatizada(TnTipoGuiaAutomatizada::cDCTFWeb) {}

 protected:
  std::string MontarJsonEnvio() override;
  std::string MontarJsonStatus() override;
  std::string MontarJsonDownload() override;
  std::string MontarJsonAtualizacaoKiv() override { return {}; }
  void DoEnviarRegistro() override;
  void DoAtualizarDadosKiv() override {}
  void DoBaixarGuia(std::string_view ACaminhoRaiz) override;
  void DoAtualizarStatus() override;

 private:
  void BaixarGuiaDaLinha(std::string_view raiz);
};

}  // namespace corvane
