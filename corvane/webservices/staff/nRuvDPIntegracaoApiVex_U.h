#pragma once
// The staff platform's send screen (TnRuvDPIntegracaoApiVex): the run lists
// the admissions and leaves of the panel that are pending for the platform
// (never sent, or changed since their last send) and the tracked records to
// inactivate, ordered by kind, company, establishment and contract; the F8
// button "Enviar Api Vex" sends them all (nRuvTipoIntegracaoApiVex_U) and
// lists one confirmation or error per row sent, then lists again what is
// still pending. Its menu item shows only with TAVIREL_EXPORTACAO_VEX on.
#include <memory>
#include <string>

#include "corvane/webservices/staff/nRuvTiposIntegracaoApiVex_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/interface/nProgresso_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kCaptionIntegracaoApiVex = "VEX - Exportar Dados Ponto";
inline constexpr const char* kGradeIntegracaoApiVex = "nClientDataSet";
inline constexpr const char* kFerramentaEnviarApiVex = "EnviarApiVex";
inline constexpr const char* kMsgCadastroNaoEncontrado = "Cadastro Não Encontrado";
inline constexpr const char* kMsgAguardeExportandoVex = "Aguarde...Exportando Dados...";

class TnRuvDPIntegracaoApiVex : public report::TnDMPowerParamcxGrid, public IObserver {
 public:
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;
  void Atualizar(const TNotificacao& notificacao) override;

  // The send of the F8 button.
  void Enviar();
  const fw::TnAviso& AvisosEnvio() const { return *FAVisos; }
  fw::TnClientDataSet& Grade() { return Tab(kGradeIntegracaoApiVex); }

 private:
  void Carregar();
  void CopiarLinhas(const fw::TnClientDataSet& origem);
  std::vector<int> Cadastros() const;

  std::unique_ptr<fw::TnClientDataSet> FDataSetAdmissao, FDataSetAdmissaoExclusao, FDataSetAfastamento,
      FDataSetAfastamentoExclusao;
  std::unique_ptr<fw::TnAviso> FAVisos;
  std::unique_ptr<fw::TnFraProgresso> FProgresso;
};

}  // namespace corvane

namespace nRuvDPIntegracaoApiVex_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPIntegracaoApiVex_U
