#pragma once
// "Integração Cadastro KIV": the document portal's admission documents
// waiting for integration into a company, listed so that the person stages
// all of them ("Integrar Cadastros KIV", Ctrl+I) or one (the row's action,
// a double-click on the desktop) as admissions of the wizard, and tells the
// portal which were integrated.
//
// The load asks the portal (nCanaisDocumentosVanta_U.h) for the company's
// documents: the establishments' inscriptions of the company (those chosen
// in pCodigoEstab), the period pPeriodo when given. The reply is read as
// JSON (a payload that arrives as a JSON text is read once more) and every
// text taken as the UTF-8 it is; a member "X_ATTR" (any case) of a
// document's values overrides its member "X". Only documents of the
// complete registration's form are listed. Each listed document is a row
// of the list and a row of the admission data (FCdsCadastro, the complete
// registration's fields, decimals kept and the rest as texts), paired by
// the document's identifier.
//
// A document is staged only into pCodigoEmpresa and only for one of the
// establishments the request named: one of another establishment is left
// out of the list with a warning. Each document is staged whole or not at
// all (nIntegrarDocumentoKiv_U.h); the first failure ends the run with its
// error, the documents staged before it stay and nothing is confirmed.
// After a run that staged everything the portal is told, the list read
// again and the wizard's open pages refreshed; a confirmation the portal
// does not answer with success is an error.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace corvane {

class iCanalDocumentosVanta;

inline constexpr const char* kCaptionImportacaoCadastroKiv = "Integração Cadastro KIV";
inline constexpr const char* kGradeIntegracaoKiv = "Integracao";
inline constexpr const char* kFerramentaIntegrarCadastroKiv = "nActIntegrarCadastro";
inline constexpr const char* kAcaoIntegrarDocumentoKiv = "nActIntegrarDocumento";
inline constexpr const char* kMsgNenhumaAdmissaoVanta = "Nenhuma Admissão encontrada no Vanta disponível para integração.";
inline constexpr const char* kMsgIntegrandoAdmissao = "Integrando Admissão ...";
inline constexpr const char* kMsgConfirmacaoVantaSucesso = "Confirmação de integração ao Vanta efetuada com sucesso.";
inline constexpr const char* kMsgEstabelecimentoNaoConsultado =
    "Admissão não listada: o estabelecimento do documento não é um dos estabelecimentos consultados da empresa. "
    "Documento: ";

class TnRuvDPImportacaoCadastroKivAdmissao : public report::TnDMPowerParamcxGrid {
 public:
  TnRuvDPImportacaoCadastroKivAdmissao();
  ~TnRuvDPImportacaoCadastroKivAdmissao() override;

  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  // The load: the list and the admission data replaced when the portal
  // answered a document array; the message when it did not.
  void Executar() override;
  // The load writes nothing; each staged document commits on its own.
  bool ExecutarEmTransacao() const override { return false; }
  std::vector<std::string> AcoesDaLinha(std::string_view grade, int linha) override;

  // "Integrar Cadastros KIV": every listed document (in the cloud after a load).
  void nActIntegrarCadastroExecute();
  // The row's action: the document of the ticked row.
  void onDoubleClickGridCadastros();

  fw::TnClientDataSet& Lista() { return Tab(kGradeIntegracaoKiv); }
  fw::TnClientDataSet& Cadastro() { return *FCdsCadastro; }

  int FCodigoEmpresa = 0;
  int FCodigoFuncContr = 0;

 private:
  std::vector<std::string> MontarListaInscricoes();
  void CarregarDocumentos(const std::string& resposta, const iCanalDocumentosVanta& canal);
  void IntegrarDocumentos();
  // The document of the list's current row, with the admission row of the
  // same identifier.
  void IntegrarDocumento();
  void ConfirmarIntegracao(const std::vector<std::string>& documentos);
  void AtualizarPassosAdmissao();
  void CriarCadastro();

  std::unique_ptr<fw::TnClientDataSet> FCdsCadastro;
  std::set<int> estabsConsultados_;
};

}  // namespace corvane

namespace nRuvDPImportacaoCadastroKivAdmissao_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPImportacaoCadastroKivAdmissao_U
