#pragma once
// The screen that links the receipts collected from the government portal to
// the payroll's registry rows (TnRuvDPVincularRecibosTransacoes): receipts no
// transaction carries yet on the left ("DadosEsquerda"), the registry rows
// they may belong to on the right ("DadosDireita"), the linked pairs below
// ("dataset"). A run links by description where exactly one registry row
// matches; the person links the rest; the save records one transaction per
// linked receipt, as the government already processed it, with its receipt.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bookkeeping/nEstruturaConsultaRecibo_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kGradeVinculados = "dataset";
inline constexpr const char* kGradeRecibos = "DadosEsquerda";
inline constexpr const char* kGradeCadastros = "DadosDireita";
inline constexpr const char* kFerramentaConciliar = "ConciliarTransacoes";
inline constexpr const char* kFerramentaSalvar = "ActSalvarProcesso";
inline constexpr const char* kPerguntaSalvarAlteracoes = "Deseja Salvar as Alterações?";
inline constexpr const char* kOrigemImportacaoRecibo = "Importação Consulta de Recibo eSocial ";

// The first day of the month of a "mm/yyyy" text; the zero date for a text
// without a slash or whose parts are no valid month and year.
fw::TnData DataInicialDeMesAno(std::string_view texto);
// A description as compared for the automatic link: trimmed, its ASCII
// letters upper-cased.
std::string DescricaoComparavel(std::string_view texto);
// The registry row of the company and table whose description matches, when
// exactly one does (compared by value, whatever the texts hold); the row is
// then current. False for none or several.
bool LocalizarCadastroUnico(fw::TnClientDataSet& cadastros, const fw::TnValor& empresa, std::string_view tabela,
                            std::string_view descricao);

class TnRuvDPVincularRecibosTransacoes : public report::TnDMPowerParamcxGrid {
 public:
  TnRuvDPVincularRecibosTransacoes();
  ~TnRuvDPVincularRecibosTransacoes() override;

  std::string GetFormClass() const override { return "TnFrmVincularRecibosTransacoes"; }

  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;

  // Links the current receipt and registry rows.
  void VincularAtuais();
  // The tool button: links the rows focused (nothing when a side is empty).
  void ConciliarTransacoes();
  // Asks, then records the linked pairs; false when the person declined.
  bool Gravar();
  // A receipt the person typed on the left (posted without a complement):
  // stored through the consultation object of its kind with the description,
  // then the whole run again. Refused, naming the receipt, for a kind without
  // a consultation object or a receipt not in the official form.
  void GravarReciboDigitado();

  void EditarCelula(std::string_view grade, int linha, std::string_view campo, const std::string& texto) override;
  void IncluirLinha(std::string_view grade, const std::vector<std::pair<std::string, std::string>>& valores) override;

  fw::TnClientDataSet& Recibos() { return Tab(kGradeRecibos); }
  fw::TnClientDataSet& Cadastros() { return Tab(kGradeCadastros); }
  fw::TnClientDataSet& Vinculados() { return Tab(kGradeVinculados); }

 private:
  void CriarEstruturas();
  void CarregarRecibosExistentes(fw::TnDMConexao& conexao);
  void CarregarRecibosPortal(fw::TnDMConexao& conexao);
  void CarregarCadastros(fw::TnDMConexao& conexao);
  void VincularAutomaticamente();
  void GravarPar(fw::TnDMConexao& conexao, bookkeeping::TEstruturaTabelasConcultaReciboESocial& estrutura);

  std::vector<std::unique_ptr<bookkeeping::TEstruturaTabelasConcultaReciboESocial>> estruturas_;
  fw::TnClientDataSet recibosExistentes_;
  bool desmarcandoRegistros_ = true;
  bool reciboDigitado_ = false;
};

}  // namespace corvane

namespace nRuvDPVincularRecibosTransacoes_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPVincularRecibosTransacoes_U
