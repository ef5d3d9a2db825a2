// Stand-in plug-ins for the loader's tests: "Falho" fails in its second
// unit after the first registered a class; "SemEntrada" has no entry point.
#include <initializer_list>
#include <stdexcept>

#include "platform/framework/modules/nPacote_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"

#ifdef PLUGIN_Falho
namespace {

fw::TnMetaClasse gClasse("TnClasseDoPluginFalho");
void Registrar() { fw::nRegisterClass(gClasse); }
void Remover() { fw::nUnRegisterClass(gClasse); }
void Falhar() { throw std::runtime_error("configuração ausente"); }

constexpr std::initializer_list<fw::TnUnidade> kUnidades = {
    {"nUnidadeBoa_U", Registrar, Remover},
    {"nUnidadeFalha_U", Falhar, nullptr},
};
constexpr fw::TnPacote kPacote{"Falho", {kUnidades.begin(), kUnidades.size()}};

}  // namespace

FW_EXPORTAR const fw::TnPacote* nPacoteInfo() { return &kPacote; }
#endif

FW_EXPORTAR int nVersaoPluginTeste() { return 1; }
