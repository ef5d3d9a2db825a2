#pragma once
// "Consulta Rubrica Portal eSocial " (TnRuvDPConsultaRubricaPortal): the
// company's rubric table as the government's eSocial portal shows it, read
// through a browser session of the check's own (a named instance of the
// domestic/MEI browser module, never the domestic work area's), and compared
// with the payroll's pay items of the same code: nature, kind (earning,
// deduction, informative) and the four incidences. The grid lists the
// inconsistencies found; nothing is written to the database.
//
// It reads EVENTO and the IDTABRUBR of the company's eSocial configuration
// in force; the portal's addresses are the browser module's settings. Its
// menu entry is among the hidden eSocial items (fw::HabilitaEsocialOcultos).
#include <memory>
#include <string>
#include <vector>

#include "nRuvOConsultaRubricaPortal_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace fw {
class TnClientDataSet;
}

namespace ostrel {

class TnRuvDpNavegadorDomesticoMei;

inline constexpr const char* kClasseConsultaRubricaPortal = "TnRuvDPConsultaRubricaPortal";
// The instance name of the check's own browser session.
inline constexpr const char* kSufixoNavegadorRubrica = "ConsultaRubricaPortal";
inline constexpr const char* kGradeRubricasPortal = "nClientDataSet";
inline constexpr const char* kGradeInconsistencias = "cdsInconerencias";
inline constexpr const char* kMsgRubricaNaoEncontrada =
    "Não encontrado nenhuma rubrica no portal com o mesmo idendificador do sistema";

// Whether the portal's kind (trimmed) is the one the pay item's TIPOEVENTO
// shows: 1 and 2 "Venc.", 3 "Desc.", 4, 5 and 7 "Inf.", any other kind none
// of the three.
bool TipoRubricaConfere(int tipoEvento, const std::string& tipoPortal);

class TnRuvDPConsultaRubricaPortal : public report::TnDMPowerParamcxGrid {
 public:
  TnRuvDPConsultaRubricaPortal();
  ~TnRuvDPConsultaRubricaPortal() override;

  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

  void CriarParametros() override;
  void AntesConfigurar() override;
  void DepoisConfigurar() override;
  void Executar() override;
  void DataModuleDestroy() override;

  fw::TnClientDataSet& Rubricas() const { return Tab(kGradeRubricasPortal); }
  fw::TnClientDataSet& Inconsistencias() const { return Tab(kGradeInconsistencias); }
  bool ProcessandoDados() const { return FProcessandoDados; }
  bool EncontrouRegistros() const { return FEncontrouRegistros; }
  const std::string& IdentificadorRubrica() const { return FIdentificadorRubrica; }
  const TnProgressoRubrica& Progresso() const { return FProgresso; }
  TnRuvDpNavegadorDomesticoMei* Navegador() const { return FNavegador; }

  // Compares the rubrics read with the pay items (the completion callback).
  void Comparar();

 private:
  void CarregarEventos();
  void CarregarIdentificador();
  void IniciarNavegador();
  void LiberarNavegador();
  void CompararRubrica(fw::TnClientDataSet& rubricas);
  void Inconsistencia(const std::string& campo, const std::string& valorPortal, const std::string& valorSistema);

  std::unique_ptr<fw::TnClientDataSet> FCdsEvento;
  std::string FIdentificadorRubrica;
  bool FEncontrouRegistros = false;
  bool FProcessandoDados = false;
  TnRuvDpNavegadorDomesticoMei* FNavegador = nullptr;
  std::unique_ptr<TnRuvOConsultaRubricaPortal> FControladorNavegacao;
  TnProgressoRubrica FProgresso;
};

}  // namespace ostrel

namespace nRuvDPConsultaRubricaPortal_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPConsultaRubricaPortal_U
