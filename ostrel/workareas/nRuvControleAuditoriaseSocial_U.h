#pragma once
// The eSocial audits tab of the navigation work area
// (TnRuvControleAuditorias): on the "Auditorias" page, the bar's groups
// "Ações" ("Abrir Cadastro", the review toggle), "Auditorias" ("Executar
// Todas") and one group per auditor ("eSocial", "Cadastrais") listing its
// audit items in name order, each running the item at its own position;
// and the results grid (a fixed tab). A run first asks the filter dialog
// "Considerar Demitidos" (the companies and the limit date for terminated
// workers), which closes only with "OK" and both given; then it runs the
// engine for the company selection, the month and the calculation period,
// and lists each finding with its company ("0000 - name") and whether its
// key is among the keys ESOCIALAUDITA holds for the item's table (the
// first 30 characters of its name), the key dataset read again for each
// table. A finding's registry opens through the face (its key), and its
// review flag is toggled in the grid; with no rows both say "Nenhum dado
// para executar esta ação.".
#include <memory>
#include <string>
#include <vector>

#include "nRuvAuditoria_U.h"
#include "nRuvFPAreaTrabalhoBase_U.h"
#include "platform/report/nFrmDlgScrollBox_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace fw {
class TnClientDataSet;
class TnDM;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kMsgNenhumDadoAuditoria = "Nenhum dado para executar esta ação.";
inline constexpr const char* kAbaResultadoAuditoria = "Auditoria";
inline constexpr const char* kCaptionConsiderarDemitidos = "Considerar Demitidos";
inline constexpr const char* kSqlChavesAudita = "SELECT Chave FROM eSocialAudita where Tabela = :Tabela order by 1";

struct TnAuditorDaAba {
  const char* descricao;
  const char* grupos;
};
inline constexpr TnAuditorDaAba kAuditoreseSocial[] = {
    {"eSocial", "820;830;840;850;860;870;880;890;900;910;920;930;940;950;960;970"},
    {"Cadastrais", "810"},
};

// The filter dialog: closes only with OK and both values given.
class TnDlgConsiderarDemitidos : public report::TnFrmDlgScrollBox {
 public:
  explicit TnDlgConsiderarDemitidos(report::TnpqPowerParam& params);
  bool CheckValores() override;
  void nBtnCancelClick() override {}

 private:
  report::TnpqPowerParam& params_;
};

// A row of the results: the positions of its auditor, item and finding.
struct TnLinhaAuditoria {
  int auditor = 0, item = 0, achado = 0;
  int revisado = 0;
  std::string empresa;
  std::string auditoria;
  std::string descricao;
  std::string chave;
};

class TnRuvControleAuditorias {
 public:
  TnRuvControleAuditorias(TnRuvFPAreaTrabalhoBase& form, fw::TnDM& area);
  ~TnRuvControleAuditorias();
  TnRuvControleAuditorias(const TnRuvControleAuditorias&) = delete;
  TnRuvControleAuditorias& operator=(const TnRuvControleAuditorias&) = delete;

  void ExecutarTodas();
  void ExecutarItem(int auditor, int item);
  void AbrirCadastro();
  void AlternarRevisado();

  TnRuvAuditoria& Auditoria() { return *FAuditoria; }
  const std::vector<TnLinhaAuditoria>& Linhas() const { return FLinhas; }
  int LinhaAtual() const { return FLinhaAtual; }
  const fw::TnClientDataSet* ChavesAudita() const { return FCureSocialAudita.get(); }
  // How many times the key dataset was read (once opened, then refreshed).
  int LeiturasChaves() const { return FLeiturasChaves; }
  report::TnpqPowerParam& Parametros() { return FParam; }

 private:
  void MontarNavegacao();
  void Executar(int auditor, int item);  // -1: all
  void PedirFiltro();
  void MontarResultados(int auditor, int item);
  void LerChaves(const std::string& tabela);
  std::string RotuloEmpresa(int codigo) const;
  void DescreverResultados(fw::TnAbaArea& aba) const;

  TnRuvFPAreaTrabalhoBase& FFormView;
  fw::TnDM& FArea;
  report::TnpqPowerParam FParam;
  std::unique_ptr<TnDlgConsiderarDemitidos> FFrm;
  std::unique_ptr<TnRuvAuditoria> FAuditoria;
  std::unique_ptr<fw::TnClientDataSet> FCureSocialAudita;
  std::unique_ptr<fw::TnClientDataSet> FCurEmpresa;
  std::vector<TnLinhaAuditoria> FLinhas;
  int FLinhaAtual = -1;
  int FLeiturasChaves = 0;
};

}  // namespace ostrel
