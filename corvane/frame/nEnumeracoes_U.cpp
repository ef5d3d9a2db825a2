#include "nEnumeracoes_U.h"

namespace corvane {

std::vector<std::int32_t> TnNaoSimEnum::ListaValores() { return {0, 1}; }
std::vector<std::string> TnNaoSimEnum::ListaNomes() { return {"Não", "Sim"}; }

std::vector<std::int32_t> TnOrigemDadoEnum::ListaValores() { return {1, 2, 3}; }
std::vector<std::string> TnOrigemDadoEnum::ListaNomes() { return {"Calculado", "Digitado", "Importado"}; }

std::vector<std::int32_t> TnTipoRendaPensaoEnum::ListaValores() { return {11, 12, 18, 79}; }
std::vector<std::string> TnTipoRendaPensaoEnum::ListaNomes() {
  return {"Remuneração mensal", "13º salário", "RRA", "Rendimento isento ou não tributável"};
}

std::vector<std::int32_t> TnTipoContratoEnum::ListaValores() { return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99}; }
std::vector<std::string> TnTipoContratoEnum::ListaNomes() {
  return {"Prazo Determinado", "Prazo Indeterminado", "Tempo Parcial",     "Diretor",
          "Estagiário",        "Doméstico",           "Trabalhador Rural", "Diretor Aposentado",
          "Cooperativado",     "Menor Aprendiz",      "Autônomo",          "MEI - Contribuinte Individual",
          "Côngrua"};
}

std::string TabelaToStr(TTabela tabela) { return TTabelaEnum::Identificador(tabela).substr(2); }

std::vector<std::int32_t> TnCategoriaeSocialEnum::ListaValores() {
  return {0,   101, 102, 103, 104, 105, 106, 107, 108, 111, 201, 202, 301, 302, 303, 304,
          305, 306, 307, 308, 309, 310, 311, 312, 313, 401, 410, 501, 701, 711, 712, 721,
          722, 723, 731, 734, 738, 741, 751, 761, 771, 781, 901, 902, 903, 904, 905, 906};
}
std::vector<std::string> TnCategoriaeSocialEnum::ListaNomes() {
  return {
      "Nenhuma",
      "Empregado - Geral, inclusive o empregado público da administração direta ou indireta contratado pela CLT",
      "Empregado - Trabalhador rural por pequeno prazo da Lei 11.718/2008",
      "Empregado - Aprendiz",
      "Empregado - Doméstico",
      "Empregado - Contrato a termo firmado nos termos da Lei 9.601/1998",
      "Trabalhador temporário - Contrato nos termos da Lei 6.019/1974",
      "Empregado - Contrato de trabalho Verde e Amarelo - sem acordo para antecipação mensal da multa rescisória do "
      "FGTS",
      "Empregado - Contrato de trabalho Verde e Amarelo - com acordo para antecipação mensal da multa rescisória do "
      "FGTS",
      "Empregado - Contrato de trabalho intermitente",
      "Trabalhador avulso portuário",
      "Trabalhador avulso não portuário",
      "Servidor público titular de cargo efetivo, magistrado, ministro de Tribunal de Contas, conselheiro de "
      "Tribunal de Contas e membro do Ministério Público",
      "Servidor público ocupante de cargo exclusivo em comissão",
      "Exercente de mandato eletivo",
      "Servidor público exercente de mandato eletivo, inclusive com exercício de cargo em comissão",
      "Servidor público indicado para conselho ou órgão deliberativo, na condição de representante do governo, "
      "órgão ou entidade da administração pública",
      "Servidor público contratado por tempo determinado, sujeito a regime administrativo especial definido em lei "
      "própria",
      "Militar dos Estados e Distrito Federal",
      "Conscrito",
      "Agente público - Outros",
      "Servidor público eventual",
      "Ministros, juízes, procuradores, promotores ou oficiais de justiça à disposição da Justiça Eleitoral",
      "Auxiliar local",
      "Servidor público exercente de atividade de instrutoria, capacitação, treinamento, curso ou concurso, ou "
      "convocado para pareceres técnicos ou depoimentos",
      "Dirigente sindical - Informação prestada pelo sindicato",
      "Trabalhador cedido/exercício em outro órgão/juiz auxiliar - Informação prestada pelo cessionário/destino",
      "Dirigente sindical - Segurado especial",
      "Contribuinte individual - Autônomo em geral, exceto se enquadrado em uma das demais categorias de "
      "contribuinte individual",
      "Contribuinte individual - Transportador autônomo de passageiros",
      "Contribuinte individual - Transportador autônomo de carga",
      "Contribuinte individual - Diretor não empregado, com FGTS",
      "Contribuinte individual - Diretor não empregado, sem FGTS",
      "Contribuinte individual - Empresário, sócio e membro de conselho de administração ou fiscal",
      "Contribuinte individual - Cooperado que presta serviços por intermédio de cooperativa de trabalho",
      "Contribuinte individual - Transportador cooperado que presta serviços por intermédio de cooperativa de "
      "trabalho",
      "Contribuinte individual - Cooperado filiado a cooperativa de produção",
      "Contribuinte individual - Microempreendedor individual",
      "Contribuinte individual - Magistrado classista temporário da Justiça do Trabalho ou da Justiça Eleitoral que "
      "seja aposentado de qualquer regime previdenciário",
      "Contribuinte individual - Associado eleito para direção de cooperativa, associação ou entidade de classe de "
      "qualquer natureza ou finalidade, bem como o síndico ou administrador eleito para exercer atividade de direção "
      "condominial, desde que recebam remuneração",
      "Contribuinte individual - Membro de conselho tutelar, nos termos da Lei 8.069/1990",
      "Ministro de confissão religiosa ou membro de vida consagrada, de congregação ou de ordem religiosa",
      "Estagiário",
      "Médico residente",
      "Bolsista",
      "Participante de curso de formação, como etapa de concurso público, sem vínculo de emprego/estatutário",
      "Atleta não profissional em formação que receba auxílio financeiro",
      "Beneficiário do Programa Nacional de Prestação de Serviço Civil Voluntário",
  };
}

std::vector<std::int32_t> TnTipoSituacaoEnum::ListaValores() {
  std::vector<std::int32_t> v{0};
  for (std::int32_t c = 1; c <= 28; ++c) v.push_back(c);
  for (std::int32_t c : {30, 37, 40, 43, 45, 46, 47, 48, 99, 100, 101}) v.push_back(c);
  return v;
}
std::vector<std::string> TnTipoSituacaoEnum::ListaNomes() {
  return {"Nenhum",
          "Trabalhando",
          "Férias",
          "Auxílio Doença",
          "Acidente de Trabalho",
          "Serviço Militar",
          "Licença Maternidade",
          "Rescisão",
          "Licença sem Remuneração",
          "Licença Remunerada",
          "Licença Médica",
          "Mandato Sindical",
          "Transferência para outra filial",
          "Transferência para outra empresa",
          "Licença Maternidade - Dedução GPS",
          "Prêmio Férias",
          "Casamento",
          "Falecimento",
          "Licença Paternidade",
          "Doação de Sangue",
          "Comparecimento em Juízo",
          "Provas de Vestibular",
          "Saída Antecipada",
          "Saída Intermediária",
          "Atestado",
          "Horas Sobre Aviso",
          "Licença Maternidade Prorrogação",
          "Suspensão",
          "Licença Paternidade Prorrogação",
          "Acompanhamento - Licença Para Acompanhamento de Membro da Família Enfermo",
          "Licença Maternidade - Afastamento Temporário Por Motivo de Aborto Não Criminoso",
          "Mulher Vítima de Violência - Lei 11.340/2006 - art. 9º §2o, II - Lei Maria da Penha",
          "Representante Sindical",
          "Transferência Para Prestação de Serviços no Exterior em Período Superior a 90 Dias",
          "Mudança de CPF",
          "Auxilio Doença relacionada Art 5º Lei 13.982/2020",
          "Licença Médica relacionada Art 5º Lei 13.982/2020",
          "Faltas",
          "Reservado 1",
          "Reservado 2"};
}

std::vector<std::int32_t> TnMotivoDesligamentoeSocialEnum::ListaValores() {
  std::vector<std::int32_t> v;
  for (std::int32_t c = 1; c <= 47; ++c) v.push_back(c);
  return v;
}

}  // namespace corvane
