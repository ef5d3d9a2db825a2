#include "nESocialValidarCampo_U.h"

#include "nESocialCfg_U.h"
#include "nFuncoesLeiauteESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr int kCategoriaAprendiz = 103;

std::string TextoDe(const TnClientDataSet& ds, const char* campo) {
  const TnField* f = ds.FindField(campo);
  return f && !f->EhNulo() ? std::string(ApararEspacos(f->ComoString())) : std::string();
}

}  // namespace

void TneSocialUtilValidarCampo::CampoModalidadeContratacao(int codigoEmpresa, const TnField& indAprend) {
  const TnClientDataSet& ds = indAprend.DataSet();
  const TnField* categoria = ds.FindField("CATEGESOCIAL");
  if (!categoria || categoria->EhNulo() || categoria->ComoInteger() != kCategoriaAprendiz) return;
  if (!TneSocialUtil::EhLeiauteSimplificado01_02_00(codigoEmpresa) || TnData::Hoje() < InicioLeiauteS0102()) return;
  const std::string modalidade = indAprend.EhNulo() ? std::string() : std::string(ApararEspacos(indAprend.ComoString()));
  if (modalidade != "1" && modalidade != "2") throw EnField(indAprend.Nome(), kMsgModalidadeAprendizObrigatoria);
  if (modalidade == "1" && !ValidarCNPJ(RemoveEditFormat(TextoDe(ds, "CNPJENTQUAL"))))
    throw EnField("CNPJENTQUAL", kMsgEntidadeQualificadoraInvalida);
}

void TneSocialUtilValidarCampo::CampoRacaCor(int codigoEmpresa, const TnField& racaCor) {
  if (racaCor.EhNulo() || ApararEspacos(racaCor.ComoString()).empty()) return;
  const int codigo = racaCor.ComoInteger();
  if (codigo != 1 && codigo != 2 && codigo != 4 && codigo != 6 && codigo != 8 && codigo != 9)
    throw EnField(racaCor.Nome(), kMsgRacaCorInvalida);
  if (codigo == 9 && TneSocialUtil::EhLeiauteSimplicado01_00_00(codigoEmpresa))
    throw EnField(racaCor.Nome(), kMsgRacaCorNaoInformada);
}

void TneSocialUtilValidarCampo::CampoNomeSocial(const TnField& nomeSocial) {
  if (nomeSocial.EhNulo()) return;
  const std::string nome = nomeSocial.ComoString();
  if (nome.find_first_of("0123456789") != std::string::npos) throw EnField(nomeSocial.Nome(), kMsgNomeSocialComNumeros);
  if (ContarCaracteresUTF8(ApararEspacos(nome)) > 70) throw EnField(nomeSocial.Nome(), kMsgNomeSocialLongo);
}

}  // namespace bookkeeping
